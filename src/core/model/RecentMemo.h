// The results of a function of its arguments alone, for the last few arguments it was called
// with. The engine makes the same texts from the same block texts and values on every turn of a
// loop; a result found here is the one a fresh call gives, and a miss costs a few comparisons.
#pragma once

#include <array>
#include <cstddef>

template <typename K, typename V, size_t N = 4>
class RecentMemo {
 public:
  // The value kept for a key equal to `probe`; otherwise the entry used longest ago is replaced
  // by the key `makeKey()` and the value `make(key)`, which may point into the key it is given.
  template <typename Probe, typename MakeKey, typename Make>
  const V& Get(const Probe& probe, MakeKey makeKey, Make make) {
    ++clock_;
    Entry* oldest = &entries_[0];
    for (Entry& e : entries_) {
      if (e.Used != 0 && e.Key == probe) {
        e.Used = clock_;
        return e.Value;
      }
      if (e.Used < oldest->Used) oldest = &e;
    }
    oldest->Key = makeKey();
    oldest->Value = make(oldest->Key);
    oldest->Used = clock_;
    return oldest->Value;
  }

 private:
  struct Entry {
    K Key{};
    V Value{};
    unsigned long long Used = 0;  // the clock of the last use; 0 while empty
  };
  std::array<Entry, N> entries_{};
  unsigned long long clock_ = 0;
};
