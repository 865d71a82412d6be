#include "widgets/language/LanguagePanelTexts.h"

namespace tavomi {
namespace {

constexpr LanguagePanelTexts kEnglish{
    "C H O O S E   Y O U R\nL A N G U A G E",
    "D O W N L O A D   F A I L E D",
    "<color=#e54c58>OOPS! Something went wrong, human.</color>\n"
    "Be sure that:\n\n"
    "<color=#f4aa62>1.</color> You have an <color=#7fa5da>internet connection.</color>\n"
    "<color=#f4aa62>2.</color> There is <color=#7fa5da>enough space</color> in your device.",
    "You can play in English now and <color=#f4aa62>try to\n"
    "download your language later</color> in the main\n"
    "menu section.",
    "Try again",
    "Play",
};

constexpr LanguagePanelTexts kSpanish{
    "E L I G E   T U\nI D I O M A",
    "D E S C A R G A   F A L L I D A",
    "<color=#e54c58>¡Oh oh! Algo salió mal, humano.</color>\n"
    "Asegúrate de:\n\n"
    "<color=#f4aa62>1.</color> Estar conectado <color=#7fa5da>a internet.</color>\n"
    "<color=#f4aa62>2.</color> Tener <color=#7fa5da>espacio libre</color> en tu dispositivo.",
    "Puedes jugar en inglés ahora <color=#f4aa62>e intentar\n"
    "descargar tu idioma más tarde</color> en el\n"
    "menú principal.",
    "Reintentar",
    "Jugar",
};

constexpr LanguagePanelTexts kRussian{
    "В Ы Б Е Р И Т Е\nВ А Ш   Я З Ы К",
    "З А Г Р У З К А   Н Е   У Д А Л А С Ь",
    "<color=#e54c58>УПС! что-то пошло не так, человек.</color>\n"
    "Убедитесь, что:\n\n"
    "<color=#f4aa62>1.</color> Вы <color=#7fa5da>подключены к интернету.</color>\n"
    "<color=#f4aa62>2.</color> На вашем <color=#7fa5da>устройстве есть место.</color>",
    "Вы можете поиграть на английском и позже\n"
    "попытаться <color=#f4aa62>загрузить ваш язык</color> в разделе\n"
    "главного меню.",
    "Попробуйте снова",
    "Играть",
};

constexpr LanguagePanelTexts kFrench{
    "C H O I S I S   T A\nL A N G U E",
    "<size=41>É C H E C   D U   T É L É C H A R G E M E N T</size>",
    "<color=#e54c58>Oups ! Quelque chose s'est mal passé, humain.</color> Sois sûr que :\n\n"
    "<color=#f4aa62>1.</color> <color=#7fa5da>Tu as internet.</color>\n"
    "<color=#f4aa62>2.</color> Il y a <color=#7fa5da>suffisamment d'espace</color> dans ton appareil.",
    "Tu peux jouer en anglais maintenant et\n"
    "<color=#f4aa62>essayer de télécharger ta langue après</color>\n"
    "dans la section du menu principal.",
    "Réessayer",
    "Jouer",
};

constexpr LanguagePanelTexts kGerman{
    "W Ä H L E   D E I N E\nS P R A C H E",
    "<size=39>D O W N L O A D   F E H L G E S C H L A G E N</size>",
    "<color=#e54c58>OOPS! Etwas ist schief gelaufen, Erdling.</color>\n"
    "Stelle sicher, dass:\n\n"
    "<color=#f4aa62>1.</color> Eine <color=#7fa5da>Internetverbindung besteht.</color>\n"
    "<color=#f4aa62>2.</color> <color=#7fa5da>Genug Speicherplatz</color> auf dem Gerät vorhanden ist.",
    "Du kannst in Englisch spielen und\n"
    "<color=#f4aa62>deine Sprache später im</color> Hauptmenü\n"
    "herunterladen.",
    "Erneut versuchen",
    "Spielen",
};

constexpr LanguagePanelTexts kItalian{
    "S C E G L I   L A\nT U A   L I N G U A",
    "D O W N L O A D   F A L L I T O",
    "<color=#e54c58>OOPS! Qualcosa è andato storto, umano.</color>\n"
    "Assicurati che:\n\n"
    "<color=#f4aa62>1.</color> Hai una connessione ad <color=#7fa5da>internet attiva.</color>\n"
    "<color=#f4aa62>2.</color> C'è <color=#7fa5da>abbastanza spazio</color> nel tuo dispositivo.",
    "Puoi giocare in inglese\n"
    "<color=#f4aa62>e successivamente scaricare la tua lingua</color>\n"
    "nel menu principale.",
    "Riprova",
    "Gioca",
};

}  // namespace

const LanguagePanelTexts& LanguagePanelTextsOf(LangCode lang) {
  // Portuguese has none of its own.
  constexpr std::array kByLanguage{&kEnglish, &kSpanish, &kRussian, &kEnglish, &kFrench, &kGerman, &kItalian};
  return *kByLanguage[LanguageIndex(lang)];
}

const char* NativeNameOf(LangCode lang) {
  constexpr std::array kNames{"English",  "Español", "Русский", "Português",
                              "Français", "Deutsch", "Italiano"};
  return kNames[LanguageIndex(lang)];
}

}  // namespace tavomi
