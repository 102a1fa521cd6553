#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/device/storage/preferences.h"

namespace pelmar {

/// A short list in the preferences, newest first, stored as one text such as ",bob,al".
template <class T>
class PersistedList {
 public:
  static constexpr char separator = ',';

  PersistedList(std::string key, int max) : _key(std::move(key)), _max(std::max(max, 0)) {}
  virtual ~PersistedList() = default;

  std::vector<T> Get() const {
    const std::string text = Preferences::Current().GetString(_key) + separator;
    std::vector<T> entries;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
      end = text.find(separator, start);
      if (end > start) entries.push_back(FromString(text.substr(start, end - start)));
    }
    return entries;
  }

  /// Puts the value first. One that could not be read back, being empty or holding the separator, is ignored.
  void Add(const T& val) {
    const std::string text = fmt::to_string(val);
    if (!Validate(val) || text.empty() || text.find(separator) != std::string::npos) return;
    auto entries = Without(val);
    entries.insert(entries.begin(), val);
    entries.resize(std::min(entries.size(), _max));
    Save(entries);
  }

  void Remove(const T& val) { Save(Without(val)); }

  void Save(const std::vector<T>& vals) {
    std::string text;
    for (const T& val : vals) text += fmt::format("{}{}", separator, val);
    Preferences::Current().SetString(_key, text);
  }

 protected:
  virtual T FromString(const std::string& s) const = 0;
  virtual bool Validate(const T& val) const = 0;

 private:
  std::vector<T> Without(const T& val) const {
    auto entries = Get();
    if (const auto found = std::ranges::find(entries, val); found != entries.end()) entries.erase(found);
    return entries;
  }

  std::string _key;
  std::size_t _max;
};

class PersistedStringList final : public PersistedList<std::string> {
 public:
  using PersistedList::PersistedList;

 private:
  std::string FromString(const std::string& s) const override { return s; }
  bool Validate(const std::string& val) const override { return !val.empty(); }
};

}  // namespace pelmar
