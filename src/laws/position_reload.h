#pragma once
// Putting the game back to a recorded position for the laws (a replay bisque, a fault), which
// rewinds the balls and the turn but not what has happened since in the game as a whole.

namespace tavelin {

// Makes recorded position n the live one again through the temporary record file.  The side that
// last moved each ball, the game clock and a call of time made since the position was recorded
// are kept.  False when the position could not be reloaded (the failure has been shown); the
// game is then as it was.
bool reload_position_for_laws(int n);

// A trial stroke is not recorded and may touch no file: it keeps its own copy of the position it
// started from, which stands in for the recorded one while the trial runs.
class position_before_stroke {
  public:
    virtual ~position_before_stroke() = default;
    virtual void put_back() = 0;
};

// Puts a trial's position in place of the recorded one for the object's lifetime.
class position_before_stroke_in_place {
  public:
    explicit position_before_stroke_in_place(position_before_stroke& trial_position);
    ~position_before_stroke_in_place();
    position_before_stroke_in_place(const position_before_stroke_in_place&) = delete;
    position_before_stroke_in_place& operator=(const position_before_stroke_in_place&) = delete;

  private:
    position_before_stroke* previous_;
};

}  // namespace tavelin
