#pragma once
// The fixture of every core test: a fresh program state, the scripted platform installed and the
// data folder pointed at a temporary folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fake_platform.h"

namespace tavelin::testing {

class game_test : public ::testing::Test {
  protected:
    game_test();
    ~game_test() override;

    // Writes a file into the test's folder and returns its path.
    std::string write_file(const std::string& name, const std::string& content) const;

    fake_platform fake;
    std::filesystem::path folder;
};

}  // namespace tavelin::testing
