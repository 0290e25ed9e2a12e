#pragma once
// The silent context of a trial stroke: a view, a sound and a message port that do nothing, put in
// place of the main window and the platform for the object's lifetime.  A stroke simulated
// inside it changes the shared game state it was given and nothing else: no window is written or
// refreshed, no sound is played, no box is shown (a box takes its first button), and no window
// event is let through.

#include <memory>

#include "foundation/game_view.h"
#include "platform/platform.h"

namespace tavelin {

class trial_context {
  public:
    trial_context();
    ~trial_context();
    trial_context(const trial_context&) = delete;
    trial_context& operator=(const trial_context&) = delete;

    // The boxes the trial would have shown; the log it would have written.
    long messages() const;
    const std::string& log() const;

  private:
    class silent_view;
    class silent_services;
    std::unique_ptr<silent_view> view_;
    std::unique_ptr<silent_services> services_;
    platform::services& replaced_services_;
    view_in_place in_place_;
};

}  // namespace tavelin
