// The machine that runs a product's steps over the operand tables.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "calc/ccd_table.h"
#include "calc/definitions.h"
#include "calc/outcome.h"
#include "platform/clock.h"

namespace zarpo::calc {

// All that the steps know of the world outside their tables.
struct Surroundings {
  Date today;
  std::function<void(std::int16_t)> display;
};

// Starts at step 1 and runs until a stop, a link to step 0 or a fault. An operand or a link that
// names nothing is a fault only when it is used.
[[nodiscard]] std::optional<Fault> RunMsteps(const CcdTable& tables, std::span<const Mstep> steps,
                                             const Surroundings& surroundings);

// Performs one operation as the rule pass does.
Problem PerformRule(const CcdTable& tables, const MstepOp& op);

}  // namespace zarpo::calc
