#include "platform/qt/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>

namespace tavelin {
namespace {

// What a help page holds as the viewer shows it: the anchors it names, its links and the names
// of its pictures.
struct page_contents {
    QSet<QString> anchors;
    QStringList links;
    QStringList pictures;
};

page_contents contents_of(const QTextDocument& page) {
    page_contents found;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            for (const QString& name : format.anchorNames()) found.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                found.links << format.anchorHref();
            if (format.isImageFormat()) found.pictures << format.toImageFormat().name();
        }
    }
    return found;
}

QImage decoded(const QVariant& resource) {
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

// The help files as they are installed beside the program and shown by its viewer: every link
// leads to an anchor of its page, a file beside the program or a web page, and every picture is
// beside the program, loads and fits the window.
TEST(help_files, every_link_and_picture_of_the_installed_help_resolves) {
    const std::filesystem::path folder = TAVELIN_PROGRAM_DIR;
    for (const char* file : {"tavelin.hlp", "calaws.hlp", "uscalaws.hlp", "wcflaws.hlp"}) {
        SCOPED_TRACE(file);
        const QString path = QString::fromStdString((folder / file).string());
        ASSERT_TRUE(QFileInfo::exists(path));
        qt::help_viewer viewer;
        viewer.show_file(path);
        auto* browser = viewer.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        // Read as a page, not as plain text, and not empty of links.
        EXPECT_FALSE(browser->documentTitle().isEmpty());
        const page_contents page = contents_of(*browser->document());
        ASSERT_FALSE(page.links.isEmpty());

        for (const QString& link : page.links) {
            SCOPED_TRACE(link.toStdString());
            const QUrl target(link);
            if (link.startsWith('#')) {
                EXPECT_TRUE(page.anchors.contains(link.mid(1)));
            } else if (target.isRelative()) {
                EXPECT_TRUE(std::filesystem::exists(folder / target.path().toStdString()));
            } else {
                EXPECT_EQ(target.scheme(), "https");
            }
        }
        for (const QString& name : page.pictures) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(std::filesystem::exists(folder / name.toStdString()));
            const QImage picture =
                decoded(browser->document()->resource(QTextDocument::ImageResource, QUrl(name)));
            ASSERT_FALSE(picture.isNull());
            EXPECT_LE(picture.width(), browser->viewport()->width());
        }
    }
}

// A link followed from the contents, Alt+B goes back to the contents and Alt+F forward again,
// each to the page and the place where it was shown, not to the link that led there.
TEST(help_viewer, alt_b_and_alt_f_go_back_and_forward_to_each_page_where_it_was) {
    const std::filesystem::path folder = TAVELIN_PROGRAM_DIR;
    qt::help_viewer viewer;
    viewer.show_file(QString::fromStdString((folder / "tavelin.hlp").string()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const auto shown = [browser] {
        return browser->source().toString().toStdString() + " scrolled to " +
               std::to_string(browser->verticalScrollBar()->value());
    };
    const auto comes_to = [&shown](const std::string& expected) {
        return QTest::qWaitFor([&] { return shown() == expected; }, 1000);
    };
    const std::string contents = shown();
    QTextCursor link = browser->document()->find("Keys and the mouse");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->source().fragment() == "keys"; }, 1000));
    const std::string keys = shown();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(comes_to(contents)) << shown();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(comes_to(keys)) << shown() << " in place of " << keys;
}

}  // namespace
}  // namespace tavelin
