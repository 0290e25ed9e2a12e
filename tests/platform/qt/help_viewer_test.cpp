#include "platform/qt/help_viewer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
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

}  // namespace
}  // namespace tavelin
