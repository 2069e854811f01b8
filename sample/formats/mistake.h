// Mistakes in the sample's source, which must stop the build.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace zarpo::sample {

[[noreturn]] inline void Mistake(std::string_view what) {
  std::cerr << "Mistake in the sample: " << what << '\n';
  std::abort();
}

}  // namespace zarpo::sample
