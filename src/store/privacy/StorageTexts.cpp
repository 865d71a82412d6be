#include "store/privacy/StorageTexts.h"

#include <fmt/format.h>

#include <array>

#include "core/text/Typesetting.h"
#include "engine/text/Markup.h"

namespace tavomi {
namespace {

struct Translation {
  std::string_view heading, button, reasons, readMore, revoking;
};

/// By LangCode.
constexpr std::array<Translation, 7> kTranslations{{
    {"S T O R A G E   P E R M I S S I O N", "I understand",
     "<color=#7fa5da>This permission is for storing cached ads</color> on\nthe SD memory card. The reasons "
     "are:\n\n<color=#f4aa62>1.</color> To <color=#f4aa62>save internal storage space</color> and "
     "<color=#f4aa62>save\ndata</color> when not connected to WiFi.\n<color=#f4aa62>2.</color> More chances "
     "to watch <color=#f4aa62>rewarded ads.</color>\n(I confess this benefits me more than you)\n\n",
     "Read more at:", "You can grant or revoke this permission at any time in your device's settings."},
    {"A C C E S O   A   M E M O R I A", "Entendido",
     "<color=#7fa5da>Este permiso sirve para guardar anuncios</color> en la tarjeta SD. Los motivos "
     "son:\n\n<color=#f4aa62>1.</color> <color=#f4aa62>Ahorrar espacio interno</color> y "
     "<color=#f4aa62>ahorrar datos</color> cuando no hay WiFi.\n<color=#f4aa62>2.</color> Más ocasiones de "
     "ver <color=#f4aa62>anuncios con premio.</color>\n(Confieso que me beneficia más a mí que a ti)\n\n",
     "Más información en:",
     "Puedes conceder o retirar este permiso cuando quieras en los ajustes del dispositivo."},
    {"Р А З Р Е Ш Е Н И Е   Н А   Х Р А Н Е Н И Е", "Я понял",
     "<color=#7fa5da>Это разрешение нужно, чтобы хранить рекламу</color> на SD-карте. "
     "Причины:\n\n<color=#f4aa62>1.</color> <color=#f4aa62>Экономия памяти</color> и "
     "<color=#f4aa62>трафика</color>, когда нет WiFi.\n<color=#f4aa62>2.</color> Больше "
     "<color=#f4aa62>рекламы с наградой.</color>\n(Признаюсь, мне это выгоднее, чем вам)\n\n",
     "Подробнее:", "Разрешение можно выдать или отозвать в любой момент в настройках устройства."},
    {"P E R M I S S Ã O   D E\nA R M A Z E N A M E N T O", "Eu entendo",
     "<size=35><color=#7fa5da>Esta permissão serve para guardar anúncios</color> no cartão SD. Os motivos "
     "são:\n\n<color=#f4aa62>1.</color> <color=#f4aa62>Poupar espaço interno</color> e <color=#f4aa62>poupar "
     "dados</color> quando não há WiFi.\n<color=#f4aa62>2.</color> Mais chances de ver "
     "<color=#f4aa62>anúncios com prêmio.</color>\n(Confesso que isso ajuda mais a mim do que a você)\n\n",
     "Saiba mais em:",
     "Você pode conceder ou revogar esta permissão a qualquer momento nos ajustes do aparelho."},
    {"<size=40>P E R M I S S I O N S   D E   S T O C K A G E</size>", "Je comprends",
     "<color=#7fa5da>Cette permission sert à stocker des pubs</color> sur la carte SD. Voici pourquoi "
     ":\n\n<color=#f4aa62>1.</color> <color=#f4aa62>Économiser l'espace interne</color> et "
     "<color=#f4aa62>les données</color> en l'absence de WiFi.\n<color=#f4aa62>2.</color> Plus de "
     "<color=#f4aa62>pubs à récompense.</color>\n(J'avoue, cela me profite plus qu'à toi)\n\n",
     "En savoir plus :",
     "Tu peux accorder ou retirer cette permission à tout moment dans les réglages de l'appareil."},
    {"<size=45>S P E I C H E R B E R E C H T I G U N G</size>", "Verstanden",
     "<size=35><color=#7fa5da>Mit dieser Berechtigung wird Werbung</color> auf der SD-Karte "
     "zwischengespeichert. Die Gründe:\n\n<color=#f4aa62>1.</color> Das <color=#f4aa62>spart internen "
     "Speicher</color> und <color=#f4aa62>spart Daten</color>, wenn kein WLAN da "
     "ist.\n<color=#f4aa62>2.</color> Mehr Chancen auf <color=#f4aa62>Werbung mit Belohnung.</color>\n(Ich "
     "gebe zu, das nützt mir mehr als dir)\n\n",
     "Mehr dazu unter:",
     "Du kannst die Berechtigung jederzeit in den Geräteeinstellungen erteilen oder entziehen."},
    {"<size=45>P E R M E S S I   S C R I T T U R A</size>", "Accetto",
     "<color=#7fa5da>Questo permesso serve a salvare gli annunci</color> sulla scheda SD. I motivi "
     "sono:\n\n<color=#f4aa62>1.</color> <color=#f4aa62>Risparmiare spazio interno</color> e "
     "<color=#f4aa62>risparmiare dati</color> quando non c'è il WiFi.\n<color=#f4aa62>2.</color> Più "
     "occasioni di vedere <color=#f4aa62>annunci con premio.</color>\n(Confesso che conviene più a me che a "
     "te)\n\n",
     "Per saperne di più:",
     "Puoi concedere o revocare il permesso in ogni momento nelle impostazioni del dispositivo."},
}};

}  // namespace

StorageTexts StorageTextsIn(LangCode lang, std::string_view privacyPage) {
  const auto index = static_cast<std::size_t>(lang);
  const Translation& texts = kTranslations[index < kTranslations.size() ? index : 0];
  const bool longer = lang == LangCode::Portuguese || lang == LangCode::German;
  return {texts.heading, texts.button,
          fmt::format(
              "{}<color=#f4aa62>{}</color>\n<color=#7fa5da><u>{}</u></color>\n\n<color=#e54c58>{}</color>",
              Typeset(texts.reasons, lang), Typeset(texts.readMore, lang), markup::Literal(privacyPage),
              Typeset(texts.revoking, lang)),
          longer ? 35.0f : 38.0f};
}

}  // namespace tavomi
