#pragma once
// An open file descriptor, closed when it goes out of scope.

#include <unistd.h>

namespace tavelin {

class file_descriptor {
  public:
    explicit file_descriptor(int number = -1) : number_(number) {}
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    file_descriptor(file_descriptor&& other) noexcept : number_(other.release()) {}
    file_descriptor& operator=(file_descriptor&&) = delete;
    ~file_descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    int get() const { return number_; }
    // Hands the descriptor over to be closed by the caller.
    int release() {
        const int number = number_;
        number_ = -1;
        return number;
    }

  private:
    int number_;
};

}  // namespace tavelin
