/*
 * Drives the platform's file dialog and checks both what it shows and what comes back to the
 * caller. Each test adjusts the fixture's dialog model, queues an action with when_shown and then
 * calls show_file_dialog; the action runs while that call is waiting and closes the dialog, which
 * lets the call return its outcome. The action therefore has to be queued before the call. Tests
 * that change HOME or the settings path put them back at the end, as both hold for the whole
 * process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/controls.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class file_dialog : public testing::game_test {
  protected:
    file_dialog() {
        dialog.name = "CMDialog2";
        dialog.default_extension = "gam";
        dialog.filter = "Entire game files (*.gam)|*.gam";
        dialog.initial_folder = folder.string();
    }

    // Acts on the dialog once it shows, as the user would.
    static void when_shown(std::function<void(QFileDialog&)> act) {
        // A zero timer waits for an event loop, which is the one that runs while the dialog is
        // open. The action is captured by value because when_shown has returned by then.
        QTimer::singleShot(0, [act] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* chooser = qobject_cast<QFileDialog*>(widget);
                    chooser != nullptr && chooser->isVisible()) {
                    act(*chooser);
                    return;
                }
            }
            ADD_FAILURE() << "no file dialog shown";
        });
    }

    qt::qt_platform services{false};
    ui::common_dialog dialog;
    std::string failure;
};

TEST_F(file_dialog, is_configured_by_the_model_and_adds_the_default_extension) {
    dialog.dialog_title = "Save Tavelin Entire Game File";
    when_shown([this](QFileDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Save Tavelin Entire Game File");
        EXPECT_EQ(chooser.nameFilters(), QStringList{"Entire game files (*.gam)"});
        EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(std::filesystem::path(chooser.directory().absolutePath().toStdString()), folder);
        chooser.selectFile(QString::fromStdString((folder / "Final").string()));
        // QFileDialog makes accept() protected while QDialog has it public and virtual, so the
        // call goes through the base class and still runs the file dialog's own version.
        static_cast<QDialog&>(chooser).accept();
    });
    EXPECT_EQ(services.show_file_dialog(dialog, true, failure), platform::dialog_outcome::accepted);
    // "Final" was selected without an extension; default_extension "gam" turns it into
    // "Final.gam".
    EXPECT_EQ(dialog.file_name, (folder / "Final.gam").string());
}

TEST_F(file_dialog, cancelling_is_reported_as_such) {
    std::ofstream(folder / "old.gam") << "x";
    when_shown([](QFileDialog& chooser) {
        EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
        chooser.reject();
    });
    EXPECT_EQ(services.show_file_dialog(dialog, false, failure),
              platform::dialog_outcome::cancelled);
}

TEST_F(file_dialog, starts_at_home_with_no_name_where_there_is_no_documents_folder) {
    const QByteArray home = qgetenv("HOME");
    // With initial_folder cleared, home is the expected starting place, and pointing HOME at the
    // test's folder makes that place known.
    qputenv("HOME", QByteArray::fromStdString(folder.string()));
    dialog.initial_folder.clear();
    when_shown([this](QFileDialog& chooser) {
        EXPECT_EQ(std::filesystem::path(chooser.directory().absolutePath().toStdString()), folder);
        auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "");
        chooser.reject();
    });
    EXPECT_EQ(services.show_file_dialog(dialog, true, failure),
              platform::dialog_outcome::cancelled);
    qputenv("HOME", home);
}

TEST_F(file_dialog, never_starts_in_a_folder_of_the_kernel) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(folder.string()));
    // Folders below the roots are tried as well as roots, so comparing with "/proc" and "/dev"
    // alone would not pass.
    for (const char* kernel : {"/proc", "/proc/self", "/sys/kernel", "/dev", "/dev/pts"}) {
        dialog.initial_folder = kernel;
        // Each timer fires once, so every round queues its own action before it opens the dialog
        // again.
        when_shown([this, kernel](QFileDialog& chooser) {
            EXPECT_EQ(std::filesystem::path(chooser.directory().absolutePath().toStdString()),
                      folder)
                << kernel;
            chooser.reject();
        });
        EXPECT_EQ(services.show_file_dialog(dialog, true, failure),
                  platform::dialog_outcome::cancelled);
    }
    qputenv("HOME", home);
}

TEST_F(file_dialog, offers_no_folder_of_the_kernel_and_lists_one_without_reading_its_files) {
    // What the toolkit's dialogs remember goes to a settings file of the test's own.
    const QString settings_folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));
    // setPath counts for QSettings objects made after it, so it comes first. This temporary is
    // destroyed at the end of the statement and writes its values out then, in time for the dialog
    // to read them.
    QSettings(QSettings::UserScope, "QtProject")
        .setValue(
            "FileDialog/history",
            QStringList{"file:///proc",
                        QUrl::fromLocalFile(QString::fromStdString(folder.string())).toString()});
    when_shown([this](QFileDialog& chooser) {
        // One entry is dropped and the other kept, which tells filtering from a history that was
        // not read at all.
        EXPECT_FALSE(chooser.history().contains("/proc"));
        EXPECT_TRUE(chooser.history().contains(QString::fromStdString(folder.string())));
        // Some files of the kernel never answer a read: the dialog lists them unread.
        chooser.setDirectory("/proc");
        // qWait keeps events running, so the dialog has a second to list /proc before it is
        // closed.
        QTest::qWait(1000);
        chooser.reject();
    });
    EXPECT_EQ(services.show_file_dialog(dialog, false, failure),
              platform::dialog_outcome::cancelled);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder);
}

}  // namespace
}  // namespace tavelin
