#include "server/accounts/Wording.h"

#include <algorithm>
#include <array>

namespace tavomi::server {
namespace {

// Worded as the game words the same things: "du", "tu" and "tú", and "вы" in Russian, Brazilian Portuguese.
constexpr std::array kWordings{
    Wording{
        .language = "en",
        .dash = "–",
        .confirmSubject = "Confirm your address for Tavomi",
        .confirmBody = "Welcome to Tavomi!\n\nOpen this link to confirm your e-mail address:\n\n{0}\n\n"
                       "If you did not sign up, you can ignore this mail.\n",
        .resetSubject = "Choose a new password for Tavomi",
        .resetBody = "Open this link to choose a new password for your Tavomi account:\n\n{0}\n\n"
                     "If you did not ask for this, ignore this mail: your password stays as it is.\n",
        .confirmed = "Your address is confirmed",
        .confirmedNext = "You can go back to the game now.",
        .choosePassword = "Choose a new password",
        .passwordHint = "At least {0}\u00a0characters",
        .savePassword = "Save password",
        .passwordTooShort = "The password needs at least {0}\u00a0characters.",
        .passwordChanged = "Your password is changed",
        .passwordChangedNext = "Go back to the game and log in with it.",
        .deadLink = "This link no longer works",
        .deadLinkNext = "It was used already, or is too old. Ask the game for a new mail.",
        .failure = "Something went wrong",
        .failureNext = "Try the link again in a moment. If it no longer works, ask the game for a new mail.",
        .noSuchPage = "There is no such page",
    },
    Wording{
        .language = "es",
        .dash = "–",
        .confirmSubject = "Confirma tu correo para Tavomi",
        .confirmBody = "¡Te damos la bienvenida a Tavomi!\n\nAbre este enlace para confirmar tu dirección de "
                       "correo:\n\n{0}\n\nSi no te has registrado, puedes ignorar este correo.\n",
        .resetSubject = "Elige una nueva contraseña para Tavomi",
        .resetBody = "Abre este enlace para elegir una nueva contraseña para tu cuenta de Tavomi:\n\n{0}\n\n"
                     "Si no lo has pedido, ignora este correo: tu contraseña no cambiará.\n",
        .confirmed = "Tu correo está confirmado",
        .confirmedNext = "Ya puedes volver al juego.",
        .choosePassword = "Elige una nueva contraseña",
        .passwordHint = "Al menos {0}\u00a0caracteres",
        .savePassword = "Guardar contraseña",
        .passwordTooShort = "La contraseña necesita al menos {0}\u00a0caracteres.",
        .passwordChanged = "Tu contraseña ha cambiado",
        .passwordChangedNext = "Vuelve al juego e inicia sesión con ella.",
        .deadLink = "Este enlace ya no funciona",
        .deadLinkNext = "Ya se usó o es demasiado antiguo. Pide un correo nuevo desde el juego.",
        .failure = "Algo ha fallado",
        .failureNext = "Vuelve a abrir el enlace dentro de un momento. Si ya no funciona, pide un correo "
                       "nuevo desde el juego.",
        .noSuchPage = "Esta página no existe",
    },
    Wording{
        .language = "ru",
        .dash = "—",
        .confirmSubject = "Подтвердите адрес для Tavomi",
        .confirmBody = "Добро пожаловать в\u00a0Tavomi!\n\nОткройте эту ссылку, чтобы подтвердить адрес "
                       "электронной почты:\n\n{0}\n\nЕсли вы не регистрировались, просто не обращайте "
                       "внимания на это письмо.\n",
        .resetSubject = "Выберите новый пароль для Tavomi",
        .resetBody = "Откройте эту ссылку, чтобы выбрать новый пароль для аккаунта Tavomi:\n\n{0}\n\n"
                     "Если вы этого не просили, не обращайте внимания на письмо: пароль останется прежним.\n",
        .confirmed = "Ваш адрес подтверждён",
        .confirmedNext = "Теперь можно вернуться в\u00a0игру.",
        .choosePassword = "Выберите новый пароль",
        .passwordHint = "Хотя бы {0}\u00a0символов",
        .savePassword = "Сохранить пароль",
        .passwordTooShort = "В\u00a0пароле нужно хотя бы {0}\u00a0символов.",
        .passwordChanged = "Пароль изменён",
        .passwordChangedNext = "Вернитесь в\u00a0игру и\u00a0войдите с\u00a0новым паролем.",
        .deadLink = "Эта ссылка больше не работает",
        .deadLinkNext = "Ею уже воспользовались, или она устарела. Запросите в\u00a0игре новое письмо.",
        .failure = "Что-то пошло не так",
        .failureNext = "Откройте ссылку ещё раз чуть позже. Если она больше не работает, запросите "
                       "в\u00a0игре новое письмо.",
        .noSuchPage = "Такой страницы нет",
    },
    Wording{
        .language = "pt",
        .dash = "–",
        .confirmSubject = "Confirme seu e-mail no Tavomi",
        .confirmBody = "Boas-vindas ao Tavomi!\n\nAbra este link para confirmar seu endereço de e-mail:\n\n"
                       "{0}\n\nSe você não se cadastrou, pode ignorar este e-mail.\n",
        .resetSubject = "Escolha uma nova senha no Tavomi",
        .resetBody = "Abra este link para escolher uma nova senha para sua conta Tavomi:\n\n{0}\n\n"
                     "Se você não pediu isso, ignore este e-mail: sua senha continua a mesma.\n",
        .confirmed = "Seu e-mail foi confirmado",
        .confirmedNext = "Agora você pode voltar ao jogo.",
        .choosePassword = "Escolha uma nova senha",
        .passwordHint = "Pelo menos {0}\u00a0caracteres",
        .savePassword = "Salvar senha",
        .passwordTooShort = "A senha precisa de pelo menos {0}\u00a0caracteres.",
        .passwordChanged = "Sua senha foi alterada",
        .passwordChangedNext = "Volte ao jogo e entre com a nova senha.",
        .deadLink = "Este link não funciona mais",
        .deadLinkNext = "Ele já foi usado ou é antigo demais. Peça um novo e-mail no jogo.",
        .failure = "Algo deu errado",
        .failureNext =
            "Abra o link de novo daqui a pouco. Se ele não funcionar mais, peça um novo e-mail no jogo.",
        .noSuchPage = "Esta página não existe",
    },
    Wording{
        .language = "fr",
        .dash = "–",
        .confirmSubject = "Confirme ton adresse pour Tavomi",
        .confirmBody = "Bienvenue dans Tavomi\u00a0!\n\nOuvre ce lien pour confirmer ton adresse "
                       "e-mail\u00a0:\n\n{0}\n\n"
                       "Si tu n'as pas créé de compte, tu peux ignorer cet e-mail.\n",
        .resetSubject = "Choisis un nouveau mot de passe pour Tavomi",
        .resetBody =
            "Ouvre ce lien pour choisir un nouveau mot de passe pour ton compte Tavomi\u00a0:\n\n{0}\n\n"
            "Si tu n'as rien demandé, ignore cet e-mail\u00a0: ton mot de passe reste le même.\n",
        .confirmed = "Ton adresse est confirmée",
        .confirmedNext = "Tu peux retourner dans le jeu.",
        .choosePassword = "Choisis un nouveau mot de passe",
        .passwordHint = "Au moins {0}\u00a0caractères",
        .savePassword = "Enregistrer le mot de passe",
        .passwordTooShort = "Le mot de passe doit compter au moins {0}\u00a0caractères.",
        .passwordChanged = "Ton mot de passe a été changé",
        .passwordChangedNext = "Retourne dans le jeu pour te connecter avec ce nouveau mot de passe.",
        .deadLink = "Ce lien ne fonctionne plus",
        .deadLinkNext = "Il a déjà servi, ou il est trop ancien. Demande un nouvel e-mail dans le jeu.",
        .failure = "Un problème est survenu",
        .failureNext =
            "Rouvre le lien dans un instant. S'il ne fonctionne plus, demande un nouvel e-mail dans le jeu.",
        .noSuchPage = "Cette page n'existe pas",
    },
    Wording{
        .language = "de",
        .dash = "–",
        .confirmSubject = "Bestätige deine Adresse für Tavomi",
        .confirmBody =
            "Willkommen bei Tavomi!\n\nÖffne diesen Link, um deine E-Mail-Adresse zu bestätigen:\n\n"
            "{0}\n\nWenn du dich nicht registriert hast, kannst du diese E-Mail einfach ignorieren.\n",
        .resetSubject = "Wähle ein neues Passwort für Tavomi",
        .resetBody = "Öffne diesen Link, um ein neues Passwort für dein Tavomi-Konto zu wählen:\n\n{0}\n\n"
                     "Wenn du das nicht angefordert hast, ignoriere diese E-Mail: Dein Passwort bleibt, wie "
                     "es ist.\n",
        .confirmed = "Deine Adresse ist bestätigt",
        .confirmedNext = "Du kannst jetzt zurück ins Spiel.",
        .choosePassword = "Wähle ein neues Passwort",
        .passwordHint = "Mindestens {0}\u00a0Zeichen",
        .savePassword = "Passwort speichern",
        .passwordTooShort = "Das Passwort braucht mindestens {0}\u00a0Zeichen.",
        .passwordChanged = "Dein Passwort wurde geändert",
        .passwordChangedNext = "Geh zurück ins Spiel und melde dich damit an.",
        .deadLink = "Dieser Link funktioniert nicht mehr",
        .deadLinkNext = "Er wurde schon benutzt oder ist zu alt. Fordere im Spiel eine neue E-Mail an.",
        .failure = "Etwas ist schiefgelaufen",
        .failureNext = "Öffne den Link gleich noch einmal. Wenn er nicht mehr funktioniert, fordere im Spiel "
                       "eine neue E-Mail an.",
        .noSuchPage = "Diese Seite gibt es nicht",
    },
    Wording{
        .language = "it",
        .dash = "–",
        .confirmSubject = "Conferma il tuo indirizzo per Tavomi",
        .confirmBody = "Ti diamo il benvenuto in Tavomi!\n\nApri questo link per confermare il tuo indirizzo "
                       "e-mail:\n\n{0}\n\nSe non hai creato un account, puoi ignorare questa e-mail.\n",
        .resetSubject = "Scegli una nuova password per Tavomi",
        .resetBody =
            "Apri questo link per scegliere una nuova password per il tuo account Tavomi:\n\n{0}\n\n"
            "Se non l'hai chiesto tu, ignora questa e-mail: la tua password resta quella di prima.\n",
        .confirmed = "Il tuo indirizzo è confermato",
        .confirmedNext = "Ora puoi tornare al gioco.",
        .choosePassword = "Scegli una nuova password",
        .passwordHint = "Almeno {0}\u00a0caratteri",
        .savePassword = "Salva la password",
        .passwordTooShort = "La password deve avere almeno {0}\u00a0caratteri.",
        .passwordChanged = "La tua password è cambiata",
        .passwordChangedNext = "Torna al gioco e accedi con la nuova password.",
        .deadLink = "Questo link non funziona più",
        .deadLinkNext = "È già stato usato o è troppo vecchio. Chiedi una nuova e-mail dal gioco.",
        .failure = "Qualcosa è andato storto",
        .failureNext =
            "Riapri il link tra un momento. Se non funziona più, chiedi una nuova e-mail dal gioco.",
        .noSuchPage = "Questa pagina non esiste",
    },
};

}  // namespace

const Wording& WordingIn(std::string_view language) {
  const auto found =
      std::ranges::find(kWordings, language, [](const Wording& wording) { return wording.language; });
  return found == kWordings.end() ? kWordings.front() : *found;
}

}  // namespace tavomi::server
