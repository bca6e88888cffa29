/*
 * Short builders for expected step lists. Text kinds are made from a string, while pause, activate
 * and pick are shared constants with empty text. steps pairs a list with an optional error text,
 * as a stopped list carries.
 */
#pragma once
// Short names for writing expected step lists in tests.
#include <string>

#include "shell/steps.h"

namespace zumora::test {

inline Step direct(std::string text) { return {StepKind::direct, std::move(text)}; }
inline Step script(std::string text) { return {StepKind::script, std::move(text)}; }
inline Step wait(std::string text) { return {StepKind::wait, std::move(text)}; }
inline Step menu(std::string path) { return {StepKind::menu, std::move(path)}; }
inline const Step pause{StepKind::pause, {}};
inline const Step activate{StepKind::activate, {}};
inline const Step pick{StepKind::pick, {}};

inline StepList steps(std::vector<Step> list, std::string error = {}) {
  return {std::move(list), std::move(error)};
}

}  // namespace zumora::test
