#pragma once

namespace pelmar {

/// Whether bones show coloured pips. The settings write it; a bone reads it whenever it is laid out.
class PipsSwitch {
 public:
  static bool IsColored() { return _isColored; }
  static void SetColored(bool isColored) { _isColored = isColored; }

 private:
  static inline bool _isColored = true;
};

}  // namespace pelmar
