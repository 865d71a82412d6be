#pragma once

// All that a function which builds a screen needs; docs/widgets.md shows how. Not for headers.

#include "core/text/LangManager.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/Confetti.h"
#include "widgets/Dimmer.h"
#include "widgets/Icons.h"
#include "widgets/Labels.h"
#include "widgets/Panels.h"
#include "widgets/ProgressBar.h"
#include "widgets/Slab.h"
#include "widgets/Spinner.h"
#include "widgets/Theme.h"
#include "widgets/Toggle.h"
