// Opening the data folder at start, and telling the player what it means for the game.
#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDir>

#include "app/FrontDoor.h"
#include "widgets/controls.h"

namespace app {

Opened openForPlay(const QString &folder, const QString &shipped)
{
    // The shipped files wait for the window's first picture.
    game::DataFolder data = game::openDataFolder(folder, shipped, game::TakeOver::Nobody, game::ShippedCopy::Later);
    // A lock naming another computer may be this one's under an older name: a game open here
    // answers the knock, and nobody need be asked.
    if (data.status == game::DataFolder::Status::InUse && !data.otherComputer.isEmpty() && bringToFront(data.path, 1000))
        return {std::nullopt, 0, nullptr};
    if (data.status == game::DataFolder::Status::InUse && !data.otherComputer.isEmpty()) {
        // Only the player can tell whether the game on the other computer is still open.
        //: At start, when the data folder is shared and a game on another computer holds it; %1 is
        //: that computer's name, %2 the folder. "yams.lock" is a file name: keep it.
        const QString text = QCoreApplication::translate(
            "Application", "Une partie de Yams ouverte sur l'ordinateur « %1 » tient ce dossier de jeu "
                           "(verrou « yams.lock ») :\n%2\n\nSi aucune partie n'y est ouverte, le jeu peut "
                           "reprendre le verrou. Le reprendre et jouer ?");
        if (MsgDlg(nullptr, text.arg(data.otherComputer, QDir::toNativeSeparators(data.path)), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return {};
        data = game::openDataFolder(folder, shipped, game::TakeOver::OtherComputer, game::ShippedCopy::Later);
    }
    if (data.status == game::DataFolder::Status::InUse) {
        // The player wants the game that is already open: it comes to the front.
        if (bringToFront(data.path))
            return {std::nullopt, 0, nullptr};
        //: At start, when a game already open on the same data folder could not be brought to
        //: the front.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application", "Une partie de Yams est déjà ouverte : une seule partie à la "
                                                          "fois peut enregistrer vos scores.\n\n"
                                                          "Revenez à cette partie, ou fermez-la avant d'en lancer "
                                                          "une autre."),
               QMessageBox::Warning, QMessageBox::Ok);
        return {};
    }
    if (data.status == game::DataFolder::Status::Unusable || !QDir::setCurrent(data.path)) {
        //: %1 is the data folder.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application", "Le dossier de jeu ne peut pas être ouvert :\n%1")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
        return {};
    }

    // Without a lock that could be written, a game already open on the folder may still answer
    // its door: it comes to the front, and no second game plays there.
    if (data.lockUnwritable && bringToFront(data.path, 1000))
        return {std::nullopt, 0, nullptr};
    std::unique_ptr<FrontDoor> door;
    if (data.lock || data.lockUnwritable)
        door = std::make_unique<FrontDoor>(data.path);

    if (data.lockUnwritable) {
        //: At start: the lock that keeps a second game off the data folder could not be written
        //: (most likely a full disk); %1 is the folder. "yams.lock" is a file name: keep it.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application",
                                           "Le verrou « yams.lock » ne peut pas être écrit dans le dossier de jeu : le "
                                           "disque est plein ?\n%1\n\nLa partie se joue sans lui : ne lancez pas une "
                                           "seconde partie sur ce dossier. Libérez de la place pour que le jeu protège "
                                           "à nouveau vos scores.")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
    }

    if (data.oddLock && !data.readOnly) {
        //: At start: the lock that keeps a second game off the data folder is no regular file; %1 is
        //: the folder. "yams.lock" is a file name: keep it.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application",
                                           "Le verrou « yams.lock » du dossier de jeu n'est pas un fichier ordinaire :\n%1\n\n"
                                           "La partie se joue sans lui : ne lancez pas une seconde partie sur ce dossier. "
                                           "Supprimez « yams.lock » pour que le jeu protège à nouveau vos scores.")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
    }

    if (data.readOnly) {
        //: At start: no file can be made in the data folder (read-only...); %1 is the folder.
        MsgDlg(nullptr,
               QCoreApplication::translate("Application", "Le dossier de jeu ne peut pas être écrit :\n%1\n\n"
                                                          "Vous pouvez jouer, mais les scores de vos parties ne "
                                                          "seront pas enregistrés.")
                   .arg(QDir::toNativeSeparators(data.path)),
               QMessageBox::Warning, QMessageBox::Ok);
    }

    return {std::move(data), 0, std::move(door)};
}

} // namespace app
