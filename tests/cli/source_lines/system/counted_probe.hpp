#ifndef COUNTED_PROBE_HPP
#define COUNTED_PROBE_HPP

// A header of a library that is not the standard library's, which the build
// names in the debug information as the system's own: the tests map its
// folder to /usr/include/counted-probe (-fdebug-prefix-map), as a library
// installed in the system would be. A trace line caused by its code names
// the line of the program's own code that called it.

namespace counted_probe {

// A copy of `value`, made here.
template <class Value>
Value copyOf(const Value& value) {
  return value;
}

}  // namespace counted_probe

#endif  // COUNTED_PROBE_HPP
