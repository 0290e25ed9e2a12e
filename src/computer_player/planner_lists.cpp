/*
 * Scores letter sequences as the product of their strokes' chances and lays them out as sortable
 * text lines. a_create_lists hands each route to score_route, which finds the ball roles once per
 * position and then plays the strokes through stroke_ps. The planner_state carries the balls'
 * working positions from one stroke to the next, so strokes must be scored in order. The route's
 * last character decides between the hoop and leave lists, which are sorted through indices once
 * both are complete.
 */
#include "computer_player/planner_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "computer_player/croquet_placement.h"
#include "computer_player/stroke_kinds.h"
#include "computer_player/success_model.h"

namespace tavelin {

namespace {

// A chance or score of single precision in thousandths, rounded as it is written: from its
// seven significant digits, halves away from zero.  Only a value within a hair of a half
// thousandth needs those digits spelt out.
int thousandths(float x) {
    const double scaled = static_cast<double>(x) * 1000;
    const double fraction = scaled - std::floor(scaled);
    // Away from a half plain rounding is enough: 0.8554 scales to 855.4, its fraction is 0.1 off a
    // half, and the result is 855.
    if (std::fabs(fraction - 0.5) > 1e-4) return static_cast<int>(std::floor(scaled + 0.5));
    char text[32];
    // A float may lie just below the decimal half it stands for, and would then round down. The
    // seven digits bring the decimal back: 0.0625 gives 62.5 and so 63.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(x));
    return static_cast<int>(std::lround(std::strtod(text, nullptr) * 1000));
}

// "0.855" for 855 thousandths.
std::string thousandths_text(int n) {
    std::string text = std::to_string(n / 1000) + ".000";
    const int rest = n % 1000;
    // The digits overwrite the three zeros from the end; n must not be negative, or the characters
    // would not be digits.
    text[text.size() - 3] = static_cast<char>('0' + rest / 100);
    text[text.size() - 2] = static_cast<char>('0' + rest / 10 % 10);
    text[text.size() - 1] = static_cast<char>('0' + rest % 10);
    return text;
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string line_text(const sequence_line& line) {
    // The lists are sorted by this text, so the fixed-width score has to come first: text order is
    // then score order for scores below 10, with route and letters deciding between equals.
    std::string text =
        score_text(line.score) + padded(line.route_text, 10) + " " + padded(line.letters, 7) + " ";
    for (const float p : line.ps) text += format3dp(p) + " ";
    return text;
}

std::vector<int> sorted_by_text(const std::vector<sequence_line>& lines) {
    std::vector<int> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Ascending order puts the highest scores last; lines of equal text keep their order of
        // computation.
        return lines[static_cast<std::size_t>(a)].text < lines[static_cast<std::size_t>(b)].text;
    });
    return order;
}

// One stroke of a route: its position's roles, which do not depend on the letters.
struct route_position {
    int type = 0;
    int ball = no_role, next = no_role, after_next = no_role;
};

// The working positions and running score after each stroke of the sequence last scored, so
// that the next sequence, which shares its first letters, starts from where they leave it.
struct scored_prefix {
    std::vector<per_ball<double>> x, y;
    std::vector<float> ps, score;
};

void set_roles(planner_state& plan, const route_position& at) {
    plan.plan_ball = at.ball;
    plan.plan_next = at.next;
    plan.plan_after_next = at.after_next;
}

float stroke_ps(planner_state& plan, const route_position& at, char x, char next_letter) {
    // The roles must be set again for each stroke, since the plan still holds those of whichever
    // stroke was handled last.
    set_roles(plan, at);
    croquet_placement placement;
    placement.status = 0;
    if (is_croquet_type(at.type)) {
        a_find_placed(plan, x, next_letter, placement);
        // The striker is moved to its placement before the chance is judged. Without a placement
        // it stays where it was, and the status tells a_probabilities so.
        if (placement.status < no_placement) {
            plan.work_x[plan.plan_striker] = placement.placed_x;
            plan.work_y[plan.plan_striker] = placement.placed_y;
        }
    }
    return a_probabilities(plan, x, next_letter, placement).ps;
}

std::size_t shared_letters(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

void score_route(planner_state& plan, const plan_snapshot& snapshot, int r,
                 const std::string& route, const std::vector<std::string>& sequences,
                 std::vector<sequence_line>& into) {
    const int n = route_length(route);
    std::vector<route_position> positions(static_cast<std::size_t>(n + 1));
    for (int k = 1; k <= n; ++k) {
        auto& at = positions[static_cast<std::size_t>(k)];
        // The call leaves the roles in the plan, where the next position's call would replace
        // them, so they are copied out at once.
        a_find_stroke_type(plan, route, k, at.type);
        at.ball = plan.plan_ball;
        at.next = plan.plan_next;
        at.after_next = plan.plan_after_next;
    }
    scored_prefix prefix;
    // Entry 0 is the start, with the lawn positions and a score of 1; the later entries are filled
    // in as strokes are scored.
    prefix.x.assign(static_cast<std::size_t>(n + 1), snapshot.ball_x);
    prefix.y.assign(static_cast<std::size_t>(n + 1), snapshot.ball_y);
    prefix.ps.assign(static_cast<std::size_t>(n + 1), 0);
    prefix.score.assign(static_cast<std::size_t>(n + 1), 1);
    const std::string* previous = nullptr;
    for (const auto& letters : sequences) {
        // Stroke k is judged from its letter and the next: it is the same as in the previous
        // sequence while both agree.
        const std::size_t shared = previous ? shared_letters(*previous, letters) : 0;
        // The last shared letter's stroke was judged with a different next letter, so it is scored
        // again. After ABCD, ABXY shares 2 letters and reuses 1 stroke, starting again at stroke
        // 2.
        const std::size_t reused = shared > 0 ? shared - 1 : 0;
        plan.work_x = prefix.x[reused];
        plan.work_y = prefix.y[reused];
        for (std::size_t k = reused + 1; k <= static_cast<std::size_t>(n); ++k) {
            const char x = letters[k - 1];
            const char next_letter = k < letters.size() ? letters[k] : '\0';
            prefix.ps[k] = stroke_ps(plan, positions[k], x, next_letter);
            prefix.score[k] = prefix.score[k - 1] * prefix.ps[k];
            prefix.x[k] = plan.work_x;
            prefix.y[k] = plan.work_y;
        }
        sequence_line line;
        line.score = prefix.score[static_cast<std::size_t>(n)];
        line.route = r;
        line.route_text = route;
        line.letters = letters;
        // Entry 0 belongs to no stroke and is left out.
        line.ps.assign(prefix.ps.begin() + 1, prefix.ps.end());
        line.text = line_text(line);
        into.push_back(std::move(line));
        previous = &letters;
    }
}

std::string header(const char* title, const planner_lists& lists) {
    return title + lists.route_count + " routes - " + std::to_string(lists.sequence_total) +
           " shot sequences";
}

}  // namespace

std::string format3dp(float p) {
    // The test for 1.00 is made after rounding, so 0.9996 also becomes 1000 and keeps to four
    // characters.
    const int n = thousandths(p);
    if (n == 1000) return "1.00";
    std::string text = thousandths_text(n);
    if (text[0] == '0') text.erase(0, 1);
    return text;
}

std::string score_text(float score) {
    return thousandths_text(thousandths(score)) + " ";
}

// The plan serves as scratch space: its working positions and roles are left as the last scored
// stroke set them.
planner_lists a_create_lists(planner_state& plan, const plan_snapshot& snapshot,
                             const route_list& routes, const sequence_list& sequences) {
    planner_lists lists;
    lists.route_count = routes.routes[0];
    lists.sequence_total = sequences.total;
    for (int r = 1; r <= routes.count(); ++r) {
        const std::string& route = routes.routes[static_cast<std::size_t>(r)];
        // Routes count from 1, because entry 0 holds the count's text, while their sequences count
        // from 0. A route must not be empty, as its last character is read; '5' is route_hoop.
        score_route(plan, snapshot, r, route, sequences.sequences[static_cast<std::size_t>(r - 1)],
                    route.back() == '5' ? lists.hoop : lists.leave);
    }
    lists.hoop_sorted = sorted_by_text(lists.hoop);
    lists.leave_sorted = sorted_by_text(lists.leave);
    return lists;
}

std::array<std::vector<std::string>, 4> planner_lists::list_box_lines() const {
    std::array<std::vector<std::string>, 4> boxes;
    // Each title takes row 0, so line i of an unsorted list stands at row i + 1 of its box.
    boxes[0].push_back(header(" Hoop Success Unsorted List - ", *this));
    boxes[1].push_back(header(" Hoop Success Sorted List - ", *this));
    boxes[2].push_back(header(" Leave Unsorted List - ", *this));
    boxes[3].push_back(header(" Leave Sorted List - ", *this));
    for (const auto& line : hoop) boxes[0].push_back(line.text);
    for (const int i : hoop_sorted) boxes[1].push_back(hoop[static_cast<std::size_t>(i)].text);
    for (const auto& line : leave) boxes[2].push_back(line.text);
    for (const int i : leave_sorted) boxes[3].push_back(leave[static_cast<std::size_t>(i)].text);
    return boxes;
}

}  // namespace tavelin
