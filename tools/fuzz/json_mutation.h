#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pelmar {

/// A last line need not end in a line feed.
std::vector<std::string> LinesOf(const std::uint8_t* data, std::size_t size);

/// For an input of one JSON text a line. Mostly changes one value and leaves the syntax whole, since text that is no
/// JSON gets no further than the parser. Has the contract of `LLVMFuzzerCustomMutator`.
std::size_t MutateJsonLines(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace pelmar
