// The texts of the clip panels, the Set Up Position frame, the log, the movement editor, the
// window of ball movements and the report editor fit their controls, at the default font and at
// every magnification.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

#include "app/main_window_widget.h"
#include "app/movement_window_widget.h"
#include "app/report_editor_widget.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/report_editor.h"
#include "main_window/startup.h"
#include "platform/qt/log_box.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_grids.h"
#include "tools/movement_window.h"
#include "views3d/camera_control.h"
#include "views3d/rendered_camera.h"

namespace tavelin {
namespace {

// Measures texts in the real widgets. A test puts its widest texts in the model, picks a
// magnification, syncs the widgets and expects an empty list of misfits, so a failure prints the
// texts that were cut and by how much.
class text_fit : public testing::game_test {
  protected:
    text_fit() {
        start_program({});
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // How far the shown text overflows its control, in pixels; 0 when it fits.
    static int overflow(const QWidget& shown) {
        // A label or radio button is measured by its size hint, which covers the whole text and,
        // for the button, its indicator. Kinds of widget not handled here give 0.
        if (const auto* label = qobject_cast<const QLabel*>(&shown))
            return std::max(label->sizeHint().width() - label->width(), 0);
        if (const auto* option = qobject_cast<const QRadioButton*>(&shown))
            return std::max(option->sizeHint().width() - option->width(), 0);
        if (const auto* box = qobject_cast<const QLineEdit*>(&shown)) {
            // A line edit's size hint does not follow its text, so the text is measured in the
            // box's own font. A text of 60 pixels without margins wants 68, and a box 64 wide
            // overflows by 4.
            const QMargins margins = box->textMargins();
            const int wanted = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() +
                               margins.right() + 8;  // the frame and the text's own margin
            return std::max(wanted - box->width(), 0);
        }
        if (const auto* list = qobject_cast<const QComboBox*>(&shown)) {
            // The style says how much of the list is left for text once its arrow and frame are
            // taken off. Only the current entry is measured, so a caller must select each entry it
            // wants checked.
            QStyleOptionComboBox style_option;
            style_option.initFrom(list);
            style_option.editable = false;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &style_option,
                                                              QStyle::SC_ComboBoxEditField, list);
            const int wanted = list->fontMetrics().horizontalAdvance(list->currentText());
            return std::max(wanted - field.width(), 0);
        }
        return 0;
    }

    // Every text of the frame's visible controls that does not fit, with its overflow.
    std::vector<std::string> cut_texts(const ui::frame& frame) {
        // Brings the widgets up to date with the model first, so callers can change a caption and
        // measure at once.
        services.sync_all_windows();
        std::vector<std::string> cut;
        for (QWidget* shown : widget.findChildren<QWidget*>()) {
            if (!shown->isVisible()) continue;
            // A control belongs to the frame when its direct parent is a group box titled with the
            // frame's caption. Controls nested deeper are passed over.
            const QWidget* container = shown->parentWidget();
            const auto* box = qobject_cast<const QGroupBox*>(container);
            if (box == nullptr || box->title().toStdString() != frame.caption) continue;
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(shown)) text = label->text();
            if (const auto* option = qobject_cast<const QRadioButton*>(shown))
                text = option->text();
            if (const auto* list = qobject_cast<const QComboBox*>(shown))
                text = list->currentText();
            if (const auto* edit = qobject_cast<const QLineEdit*>(shown)) text = edit->text();
            if (const int by = overflow(*shown); by > 0)
                cut.push_back(text.toStdString() + " by " + std::to_string(by));
        }
        return cut;
    }

    // The lines of the log as it lays them out: the line of the log each stands in, where in that
    // line it starts, its text and its width.
    struct shown_line {
        // The block's number, counted from 0, which also serves as an index into the log's text
        // split at line ends.
        int line;
        // The offset within the block: 0 for its first shown line, more for each line that
        // wrapping adds.
        int start;
        QString text;
        qreal width;
    };
    std::vector<shown_line> shown_log_lines() {
        services.sync_all_windows();
        auto* log = widget.findChild<qt::log_box*>();
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(log->document()->documentLayout());
        std::vector<shown_line> lines;
        for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
            // The layout of a plain text document is made only as blocks are needed, so a block
            // out of view may have no lines until it is asked for.
            layout->ensureBlockLayout(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                lines.push_back({block.blockNumber(), line.textStart(),
                                 block.text().mid(line.textStart(), line.textLength()),
                                 line.naturalTextWidth()});
            }
        }
        return lines;
    }

    // Every line of the log that the log wraps.
    std::vector<std::string> wrapped_log_lines() {
        std::vector<std::string> wrapped;
        // An event shown on three lines adds two entries here, its second and third lines.
        for (const auto& line : shown_log_lines())
            if (line.start > 0) wrapped.push_back(line.text.toStdString());
        return wrapped;
    }

    // The shown lines of the log that run past its edge, or that part an event's time, or the
    // time and the word before it.
    std::vector<std::string> badly_wrapped_log_lines() {
        auto* log = widget.findChild<qt::log_box*>();
        // The width open to text is the viewport's less the document's margin on both sides.
        const qreal room = log->viewport()->width() - 2 * log->document()->documentMargin();
        const QStringList game_lines = log->text().split('\n');
        // Matches the last word before a time, the blanks after it and the time itself. In "Black
        // hits Hoop 1 (East upright)  (12.3456 secs)" it runs from "upright)" at offset 24 up to
        // offset 48.
        static const QRegularExpression bound(QStringLiteral("\\S+ +\\([^ ()]* secs\\)"));
        std::vector<std::string> bad;
        for (const auto& line : shown_log_lines()) {
            if (line.width > room) bad.push_back("past the edge: " + line.text.toStdString());
            for (auto times = bound.globalMatch(game_lines[line.line]); times.hasNext();) {
                const auto time = times.next();
                // A line may start exactly where the match does, taking the word and its time down
                // together. In the example above a start at 24 is accepted, but one at 34, before
                // the bracket of the time, is reported.
                if (line.start > time.capturedStart() && line.start < time.capturedEnd())
                    bad.push_back("parts " + time.captured().toStdString());
            }
        }
        return bad;
    }

    // Every cell of the table whose text shows cut short: its item wants more than the column
    // gives it beside the grid line.
    static std::vector<std::string> cut_cells(const QTableWidget& table) {
        std::vector<std::string> cut;
        // The delegate measures with this option, so it must carry the table's own font. Otherwise
        // the widths would be those of another face and tell nothing about what the table shows.
        QStyleOptionViewItem option;
        option.initFrom(&table);
        option.font = table.font();
        option.fontMetrics = QFontMetrics(table.font());
        option.widget = &table;
        for (int c = 0; c < table.columnCount(); ++c) {
            // The grid line takes one pixel of the column. A column of 80 with its grid shown
            // leaves 79, so an item that wants 82 is cut by 3.
            const int room = table.columnWidth(c) - (table.showGrid() ? 1 : 0);
            for (int r = 0; r < table.rowCount(); ++r) {
                const QModelIndex index = table.model()->index(r, c);
                const int wanted = table.itemDelegate()->sizeHint(option, index).width();
                if (wanted > room)
                    cut.push_back(table.item(r, c)->text().toStdString() + " by " +
                                  std::to_string(wanted - room));
            }
        }
        return cut;
    }

    // Chooses the magnification through its menu item, as a user does. The widgets are measured
    // only after a later sync, which cut_texts and the log helpers do themselves but cut_cells
    // leaves to its caller.
    static void magnify(std::size_t item) { tvln_f1.menu_options_magnification[item].click(); }

    // Declared before the widget, so it is built first and outlives it. Both exist before the
    // constructor's body starts the program.
    qt::qt_platform services{false};
    qt::main_window_widget widget;
};

TEST_F(text_fit, every_clip_name_fits_its_panel) {
    auto& options = gs.game_options;
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        for (const auto& [laws, type] :
             {std::pair{association_laws, standard_26}, std::pair{usca_laws, standard_26},
              std::pair{wcf_golf_laws, golf_19}}) {
            options.laws = laws;
            options.game_type = type;
            options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
            // Applied before the names are read, so that the course is the one for these laws,
            // this type and these words.
            apply_game_options();
            for (const std::string& name : gs.course.point_names) {
                if (name.empty()) continue;
                // One panel stands in turn for every name. The name goes straight into the model,
                // and cut_texts carries it to the widget.
                tvln_f1.Panel3D6[1].caption = name;
                EXPECT_EQ(cut_texts(tvln_f1.Frame2), std::vector<std::string>{})
                    << name << " x" << item;
            }
        }
    }
}

TEST_F(text_fit, the_set_up_frame_shows_every_clip_and_heading_whole) {
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        tvln_f1.menu_options_setup.click();
        // Coordinates as wide as they come.
        tvln_f1.setupx[1].set_text("27.950");
        tvln_f1.Setupy[1].set_text("34.950");
        auto& clip = tvln_f1.Combo1[4];
        // Each entry is made the current one, because the measurement covers only the text the
        // closed list shows.
        for (int entry = 0; entry < clip.list_count(); ++entry) {
            clip.list_index = entry;
            EXPECT_EQ(cut_texts(tvln_f1.Frame6), std::vector<std::string>{})
                << clip.items[static_cast<std::size_t>(entry)] << " x" << item;
        }
        tvln_f1.SSCommand1[1].click();
    }
}

TEST_F(text_fit, the_log_keeps_each_event_on_one_line) {
    auto& log = tvln_f1.Text2;
    log.set_text(
        "Yellow stops sliding and has natural roll (12.3456 secs)\r\n"
        "Yellow completes running of Wicket 12 (12.3456 secs)\r\n"
        "Black hits Hoop 1 (East upright)  (12.3456 secs)\r\n");
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        EXPECT_EQ(wrapped_log_lines(), std::vector<std::string>{}) << " x" << item;
    }
    // In the log's other face, where long lines wrap, an event's time stays with its event.
    log.click();
    ASSERT_EQ(log.font_name, "Courier");
    EXPECT_FALSE(wrapped_log_lines().empty());
    EXPECT_EQ(badly_wrapped_log_lines(), std::vector<std::string>{});
}

TEST_F(text_fit, the_log_wraps_its_other_face_only_at_blanks_and_copies_its_own_text) {
    // Events of every length, so that the log's edge falls on every place of their times.
    std::string text;
    // Words are added until the length is reached: 20 gives "Blue" and four times " hits", 24
    // characters, and 21 gives "Black" with as many, 25. The short and long times, after one blank
    // or two, shift the break further.
    for (int length = 20; length <= 70; ++length) {
        std::string words = length % 2 == 0 ? "Blue" : "Black";
        while (static_cast<int>(words.size()) < length) words += " hits";
        text += words + " (.7474 secs)\r\n" + words + "  (12.3456 secs)\r\n";
    }
    auto& log = tvln_f1.Text2;
    log.set_text(text);
    log.click();
    ASSERT_EQ(log.font_name, "Courier");
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        // Makes sure that plenty of lines wrap at each size, so that an empty list of bad breaks
        // means something.
        EXPECT_GT(wrapped_log_lines().size(), 20u) << " x" << item;
        EXPECT_EQ(badly_wrapped_log_lines(), std::vector<std::string>{}) << " x" << item;
    }
    auto* shown = widget.findChild<qt::log_box*>();
    shown->selectAll();
    shown->copy();
    // The copy must equal the model's text as display_text gives it, so nothing the box does to
    // steer its wrapping may get into the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), qt::display_text(log.text));
}

TEST_F(text_fit, the_log_keeps_the_place_it_is_scrolled_to) {
    std::string text;
    // Eighty events are more than the box can show, which gives the scroll bar a range. The
    // assertion below confirms it.
    for (int k = 0; k < 80; ++k) text += "Black hits Hoop 1 (East upright)  (12.3456 secs)\r\n";
    tvln_f1.Text2.set_text(text);
    services.sync_all_windows();
    QScrollBar* bar = widget.findChild<qt::log_box*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // New text leaves the log at its end, but a sync with the same text must not move it: scrolled
    // to the top, it has to stay there.
    bar->setValue(0);
    services.sync_all_windows();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(text_fit, the_camera_read_out_keeps_each_value_on_one_line) {
    auto& camera = dx_camera;
    // Long values, with signs and three digits before the point, make the read-out's lines wide.
    // They are set before camera_read_out is called, as it builds its text from the camera.
    camera.observer = {-100.123, -100.123, -99.999};
    camera.centre = {-100.123, -100.123, 0};
    camera.direction_deg = 359.999;
    camera.fov_deg = 159.999;
    tvln_f1.Text2.set_text(camera_read_out());
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        EXPECT_EQ(wrapped_log_lines(), std::vector<std::string>{}) << " x" << item;
    }
}

TEST_F(text_fit, the_movement_editor_shows_its_waypoints_and_events_whole) {
    auto& w = movement_editor_window();
    auto& movements = gs.user_movements;
    auto& store = gs.motion_record_store;
    // Every kind of event for every ball, with the widest names.
    movements.event_count = max_movement_events;
    // Entries are filled from 1. The remainders keep the ball within 1 to 4 and the kind within 1
    // to 8: row 5 has ball 2 and kind 6, row 8 has ball 1 and kind 1.
    for (int r = 1; r <= max_movement_events; ++r) {
        auto& event = movements.event_list[static_cast<std::size_t>(r)];
        event[event_ball] = 1 + r % 4;
        event[event_ball_waypoint] = max_waypoint;
        event[event_kind] = 1 + r % 8;
        // What the object number refers to depends on the kind of event, so going off the lawn and
        // running a hoop get numbers of their own and the rest get 4.
        event[event_object] = event[event_kind] == movement_event_kinds::goes_off_lawn ? 2 : 4;
        event[event_object_waypoint] = max_waypoint;
        if (event[event_kind] == movement_event_kinds::runs_hoop) event[event_object] = 10;
    }
    movements.user_movements_exist = -1;
    // Entry 0 of the list is ball 1, so the waypoints below are written to the records of ball 1,
    // from 0 up to and including max_waypoint.
    w.Combo4.list_index = 0;
    store.last_motion_record[1] = max_waypoint;
    const char* texts[] = {"Collided into by Yellow", "Goes off lawn (North)", "Roq'd by Yellow",
                           "Hits Wicket 6 (E)", "Runs 4-back"};
    for (int i = 0; i <= max_waypoint; ++i) {
        auto& waypoint = store.motion_records[1][static_cast<std::size_t>(i)];
        waypoint.time = 12.345;
        waypoint.x = 27.95;
        waypoint.y = 34.95;
        waypoint.speed = 12.34;
        store.motion_texts[1][static_cast<std::size_t>(i)] = texts[i % 5];
        store.motion_event_numbers[1][static_cast<std::size_t>(i)] = 20;
    }
    w.Frame7.visible = true;
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        w.Frame7.visible = true;
        // The records were written straight into the store, so both grids are refilled by hand,
        // and then synced, before their cells are measured.
        update_grid1();
        update_grid2();
        services.sync_all_windows();
        const auto grids = widget.findChildren<QTableWidget*>();
        ASSERT_EQ(grids.size(), 2);
        for (const QTableWidget* grid : grids) {
            ASSERT_TRUE(grid->isVisible());
            EXPECT_EQ(cut_cells(*grid), std::vector<std::string>{}) << " x" << item;
        }
        // The event list shows all of it within its width.  The widest waypoint events need
        // more than the waypoints' width even in the smallest face: that grid scrolls to them.
        EXPECT_EQ(grids[1]->horizontalScrollBar()->maximum(), 0) << " x" << item;
    }
}

TEST_F(text_fit, the_ball_movements_show_every_figure_whole_without_scrolling_across) {
    // The scripted answer closes the window at once, so that the modal call returns. The test then
    // marks it visible again for the widget to show.
    fake.modal_scripts["tvln_f2"] = [](ui::window_model& window) { window.visible = false; };
    qt::movement_window_widget movements;
    for (int b = 1; b <= 4; ++b) gs.motion_record_store.last_motion_record[b] = 3;
    ui::show_form_modal(tvln_f2);
    tvln_f2.visible = true;
    // The widest figure each column shows, in every row of every grid.
    const std::vector<std::string> widest{"12.34567",
                                          "27.95123",
                                          "34.95123",
                                          "0.12345",
                                          "19.98765",
                                          "-19.98765",
                                          "-19.98765",
                                          "-1.23456",
                                          "-15.15411",
                                          "-15.15411",
                                          "-10.72917",
                                          "-99.12345",
                                          "-99.12345",
                                          "-99.12345",
                                          "User movement",
                                          "359.99999",
                                          "359.99999",
                                          "99",
                                          "  Finishes going through 4-back wrong way",
                                          "12.34567"};
    for (auto& grid : tvln_f2.Grid1) {
        // Row 0 keeps its headings. Every other row is replaced whole, so the 20 texts must stay
        // in the order of the grid's columns.
        for (std::size_t r = 1; r < grid.cells.size(); ++r) grid.cells[r] = widest;
    }
    services.sync_all_windows();
    movements.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&movements));
    const auto grids = movements.findChildren<QTableWidget*>();
    ASSERT_EQ(grids.size(), 4);
    for (const QTableWidget* grid : grids) {
        EXPECT_EQ(cut_cells(*grid), std::vector<std::string>{});
        // Whole cells are not enough: the columns together must also fit the grid's width, which
        // leaves the scroll bar no range.
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        // Every grid in the window's one face.
        EXPECT_EQ(grid->font(), grids[0]->font());
    }
    // Saves a picture only when the variable names a folder. The checks do not depend on it.
    if (qEnvironmentVariableIsSet("TAVELIN_SCREENSHOTS"))
        movements.grab().save(qEnvironmentVariable("TAVELIN_SCREENSHOTS") + "/tvln_f2_fit.png");
}

TEST_F(text_fit, the_report_editor_shows_the_date_and_time_whole) {
    fake.modal_scripts["tvln_f15"] = [](ui::window_model& window) { window.visible = false; };
    qt::report_editor_widget editor;
    // Wednesday and September are the longest names of a day and a month, and the day and time
    // have all their digits. The report is filled before the window opens, so that the editor
    // takes these texts in.
    gs.game_report.report_date = "Wednesday, 30 September 2026  Starting at 23:59:59";
    gs.game_report.report_venue = "Fernhollow Lawn Club";
    ui::show_form_modal(tvln_f15);
    tvln_f15.visible = true;
    services.sync_all_windows();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    for (auto* box : editor.findChildren<QLineEdit*>()) {
        EXPECT_EQ(overflow(*box), 0) << box->text().toStdString();
    }
}

}  // namespace
}  // namespace tavelin
