// The records of the calculation's files, one at a time. A file is its records in a row.
#pragma once

#include <string>
#include <vector>

#include "calc/definitions.h"
#include "calc/rates/rule.h"

namespace zarpo::sample {

std::string Encode(const calc::Mstep& step);
std::string Encode(const calc::FormRule& rule);
std::string Encode(const calc::MlibIndexEntry& entry);
std::string Encode(const calc::ConstantRecord& constant);
std::string Encode(const calc::RateFileRule& rule);

template <typename Record>
std::string EncodeAll(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) bytes += Encode(record);
  return bytes;
}

}  // namespace zarpo::sample
