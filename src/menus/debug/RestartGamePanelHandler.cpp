#include "menus/debug/RestartGamePanelHandler.h"

#include "core/profile/DataControl.h"
#include "core/text/Typesetting.h"
#include "engine/Engine.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

struct Notice {
  const char *title, *description, *button;
};

/// In the order of LangCode.
constexpr Notice kNotices[] = {
    {"S U C C E S S", "Language downloaded.\nClose and reopen the game.", "Close game"},
    {"É X I T O", "Lenguaje descargado.\nCierra y abre el juego nuevamente.", "Cerrar juego"},
    {"У С П Е Ш Н О", "Закройте приложение\nи откройте его снова.", "Закрыть приложение"},
    {"S U C E S S O", "Idioma baixado.\nFeche e abra o jogo novamente.", "Fechar jogo"},
    {"S U C C È S", "Langue téléchargée,\nFermez et rouvrez l'app.", "Fermer l'app"},
    {"E R F O L G", "Schließen Sie das Spiel\nund öffnen Sie es erneut.", "Spiel schließen"},
    {"S U C C E S S O", "Lingua scaricata.\nChiudi e riapri il gioco.", "Chiudere il gioco"},
};

}  // namespace

Object& AddRestartGamePanel(Object& parent) {
  const LangCode lang = Data().langVal;
  const Notice& notice = kNotices[LanguageIndex(lang)];
  Object& panel = AddPanel(parent, "RestartGamePanel", {}, {900, 520});
  AddTitlePill(panel, notice.title);
  AddLabel(panel, {0, 60}, {800, 180}, Typeset(notice.description, lang));
  AddButton(panel, "CloseGame", {0, -140}, {640, 140}, notice.button, palette::kGreen).OnClick([] {
    Engine::Get().RequestQuit();
  });
  return panel;
}

}  // namespace tavomi
