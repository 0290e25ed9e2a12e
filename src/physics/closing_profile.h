#pragma once
// How a contact closes over the parting time: the acceleration with which its bodies draw
// together, constant through each phase of their motion and changing where a phase of either ends
// (a ball that reaches natural roll, comes to rest or lands).

#include <array>

namespace tavelin {

// Bodies closer than this (yd) touch: the search meets them at once unless they are parting.
inline constexpr double touching_gap = 1e-12;

class closing_profile {
  public:
    static constexpr int capacity = 8;

    closing_profile() = default;
    // Bodies that close with one acceleration throughout.
    explicit closing_profile(double steady) { add(0, steady); }

    // From `start` (s after the contact) on, the bodies close with `acceleration` (yd/s^2,
    // negative while it draws them apart), until the next piece starts.  Pieces come in order of
    // their starts, the first at 0.
    void add(double start, double acceleration);

    // Whether a contact with the gap g (yd), opening at v (yd/s), closes within the parting
    // time.  A touching contact that is not opening closes at once.
    bool closes(double g, double v) const;

    // The opening speed that the pressing alone asks of a contact with the gap g to keep it from
    // closing within the parting time, and takes back before the bodies meet again.
    double pressing_parting_speed(double g) const;
    // The opening speed that keeps such a contact from closing, its pressing asking `pressing`:
    // a touching one parts at least at the least parting speed, as two pressing balls do.
    static double parting_speed(double g, double pressing);

    // When, within the parting time, a contact with the gap g opening at v first closes; the
    // parting time itself where it stays open throughout.  A contact parted just as fast as its
    // pressing asks closes again where its closing rate is highest, which may be soon.
    double first_closing(double g, double v) const;

  private:
    std::array<double, capacity> start_;  // only the first count_ are set
    std::array<double, capacity> acceleration_;
    int count_ = 0;

    // The least opening speed above which the contact stays open through the parting time: the
    // highest that the closing distance, less the gap, reaches per unit of time.
    double highest_closing_rate(double g) const;
};

}  // namespace tavelin
