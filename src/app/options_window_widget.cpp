/*
 * Builds the dialog for tvln_f4 from nested Qt layouts instead of the model's coordinates:
 * controls are bound but not placed. The constructor first fills one layout per topic, then framed
 * wraps each in a group box, and the outer grid arranges the boxes. Widgets start without a parent
 * and gain one when their layout is installed on a box or on the window. sync_from_model then
 * fixes the size from the layout and the model.
 */
#include "app/options_window_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/options_window.h"

namespace tavelin::qt {

namespace {

// The order list decides only where a button appears; the index still ties it to its own element
// of the group. Indices left out of the list get no button.
template <std::size_t N>
void add_options(model_window& window, std::array<ui::option_button, N>& group, QBoxLayout* layout,
                 std::initializer_list<std::size_t> order) {
    for (const std::size_t i : order) {
        auto* button = new QRadioButton;
        window.bind(std::span<ui::option_button>(group), i, button);
        layout->addWidget(button);
    }
}

// Installing the layout makes the box the parent of all widgets in it, nested layouts included, so
// a layout must be filled before or after but framed only once.
QGroupBox* framed(model_window& window, ui::frame& frame, QLayout* content) {
    auto* box = new QGroupBox;
    window.bind(frame, box);
    box->setLayout(content);
    return box;
}

}  // namespace

options_window_widget::options_window_widget(QWidget* parent) : model_window(tvln_f4, parent) {
    auto& f4 = tvln_f4;

    auto* players = new QGridLayout;
    // Each side takes three columns, for name, handicap and check box: side 1 starts at column 0
    // and side 2 at column 3. The third column has no heading.
    for (int side = 1; side <= 2; ++side) {
        auto* heading = new QLabel;
        bind(f4.Panel3D4[side], heading);
        players->addWidget(heading, 0, (side - 1) * 3);
        auto* handicap_heading = new QLabel;
        bind(f4.Panel3D5[side], handicap_heading);
        players->addWidget(handicap_heading, 0, (side - 1) * 3 + 1);
    }
    for (int p = 1; p <= 4; ++p) {
        // Odd numbers go to the left side and even ones to the right: 1 lands in row 1, column 0;
        // 2 in row 1, column 3; 3 in row 2, column 0; 4 in row 2, column 3.
        const int row = p <= 2 ? 1 : 2;
        const int column = ((p - 1) % 2) * 3;
        auto* name = new QLineEdit;
        bind(f4.Text1[p], name);
        players->addWidget(name, row, column);
        auto* handicap = new QComboBox;
        bind(f4.Combo1[p], handicap);
        players->addWidget(handicap, row, column + 1);
        auto* automatic = new QCheckBox;
        bind(f4.Check3D1[p], automatic);
        players->addWidget(automatic, row, column + 2);
    }

    auto* format = new QVBoxLayout;
    add_options(*this, f4.han, format, {1, 2, 3});
    auto* base = new QHBoxLayout;
    auto* base_heading = new QLabel;
    bind(f4.Panel3D2, base_heading);
    base->addWidget(base_heading);
    auto* base_list = new QComboBox;
    // Element 5 of the array whose elements 1 to 4 are the players' handicap lists; it belongs to
    // the format frame.
    bind(f4.Combo1[5], base_list);
    base->addWidget(base_list);
    format->addLayout(base);

    auto* rules = new QVBoxLayout;
    // Element 0 is shown last, below 1 to 3.
    add_options(*this, f4.Rules, rules, {1, 2, 3, 0});

    auto* game_types = new QHBoxLayout;
    auto* full_games = new QVBoxLayout;
    add_options(*this, f4.Game, full_games, {0, 1, 2, 3, 4, 5, 6, 7});
    auto* golf_games = new QVBoxLayout;
    // Continues the group begun in the column beside it: both columns end up in one box and bind
    // the same array, so the eleven buttons form a single choice.
    add_options(*this, f4.Game, golf_games, {8, 9, 10});
    // The stretch takes up the spare height, so these three buttons stay at the top beside the
    // longer column.
    golf_games->addStretch();
    game_types->addLayout(full_games);
    game_types->addLayout(golf_games);

    auto* lawn_sizes = new QVBoxLayout;
    add_options(*this, f4.lawnsizes, lawn_sizes, {1, 2, 3, 4});
    auto* clearances = new QVBoxLayout;
    add_options(*this, f4.Option3D2, clearances, {1, 2, 3, 4, 5, 6});
    auto* laws = new QVBoxLayout;
    add_options(*this, f4.laws, laws, {1, 2, 3});

    auto* basis = new QVBoxLayout;
    auto* country = new QComboBox;
    bind(f4.Combo2, country);
    basis->addWidget(country);
    auto* basis_list = new QComboBox;
    bind(f4.Combo3, basis_list);
    basis->addWidget(basis_list);

    auto* time = new QVBoxLayout;
    add_options(*this, f4.Option3D1, time, {1, 2});
    auto* time_boxes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit;
        box->setFixedWidth(32);
        bind(f4.Text2[i], box);
        time_boxes->addWidget(box);
        auto* unit = new QLabel;
        unit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        bind(f4.Panel3D1[i], unit);
        time_boxes->addWidget(unit);
    }
    time->addLayout(time_boxes);

    auto* colours = new QVBoxLayout;
    add_options(*this, f4.Primsec, colours, {1, 2});
    auto* singles = new QVBoxLayout;
    add_options(*this, f4.Singdoub, singles, {1, 2});

    auto* buttons = new QHBoxLayout;
    auto* toss = new QPushButton;
    bind(f4.Command3D1, toss);
    buttons->addWidget(toss);
    for (auto& load : f4.SSCommand1) {
        auto* button = new QPushButton;
        bind(load, button);
        buttons->addWidget(button);
    }

    auto* grid = new QGridLayout(this);
    // The last four numbers are row, column, row span and column span: this frame fills the whole
    // first row. The game types below span two rows, leaving the third column to the laws and the
    // rules.
    grid->addWidget(framed(*this, f4.players_frame, players), 0, 0, 1, 3);
    grid->addWidget(framed(*this, f4.game_type_frame, game_types), 1, 0, 2, 2);
    grid->addWidget(framed(*this, f4.laws_frame, laws), 1, 2);
    grid->addWidget(framed(*this, f4.rules_frame, rules), 2, 2);
    grid->addWidget(framed(*this, f4.format_frame, format), 3, 0);
    grid->addWidget(framed(*this, f4.basis_frame, basis), 3, 1);
    grid->addWidget(framed(*this, f4.time_limit_frame, time), 3, 2);
    grid->addWidget(framed(*this, f4.lawn_size_frame, lawn_sizes), 4, 0);
    grid->addWidget(framed(*this, f4.hoop_width_frame, clearances), 4, 1);
    // Two small frames share one cell of the grid, stacked in a layout of their own.
    auto* small_frames = new QVBoxLayout;
    small_frames->addWidget(framed(*this, f4.colours_frame, colours));
    small_frames->addWidget(framed(*this, f4.singles_doubles_frame, singles));
    grid->addLayout(small_frames, 4, 2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

// A dialog of fixed size, as the window it mirrors, large enough for its captions as they stand:
// nothing in it would use more room.
void options_window_widget::sync_from_model() {
    // The base class's sync comes first, because captions it changes can alter the minimum size
    // the layout reports.
    model_window::sync_from_model();
    const QSize model_size(static_cast<int>(tvln_f4.width / ui::twips_per_pixel),
                           static_cast<int>(tvln_f4.height / ui::twips_per_pixel));
    // Takes the larger value in each dimension: a layout minimum of 500 by 420 and a model size of
    // 480 by 450 give 500 by 450.
    const QSize fixed = layout()->totalMinimumSize().expandedTo(model_size);
    // The size is set only when it differs, so repeated syncs do not disturb the layout.
    if (minimumSize() != fixed || maximumSize() != fixed) setFixedSize(fixed);
}

}  // namespace tavelin::qt
