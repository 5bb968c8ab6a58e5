#pragma once
// The one shape of a call that can fail: its value, or why it failed. E says why: a
// message by default, or a code where the caller tells the failures apart.
//
//   Result<int> r = check_year(text);
//   if (!r) show(r.error()); else use(*r);
//
// [[nodiscard]] on the type: a caller that drops a result is a compile warning.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velmo::platform {

// The failure of a Result, built with fail(why): `return fail(message);`.
template <class E>
struct Failure {
  E why;
};
template <class E>
Failure(E) -> Failure<E>;

template <class E>
Failure<std::decay_t<E>> fail(E&& why) {
  return {std::forward<E>(why)};
}
inline Failure<std::string> fail(const char* why) { return {why}; }

template <class T, class E = std::string>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class W>
  Result(Failure<W> failure) : state_(std::in_place_index<1>, E(std::move(failure.why))) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok() (nothing is checked or thrown).
  const T& value() const& { return *std::get_if<0>(&state_); }
  T& value() & { return *std::get_if<0>(&state_); }
  T&& value() && { return std::move(*std::get_if<0>(&state_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Why it failed; only when !ok().
  const E& error() const { return *std::get_if<1>(&state_); }

 private:
  std::variant<T, E> state_;
};

// A call that gives nothing back but can fail.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class W>
  Result(Failure<W> failure) : error_(E(std::move(failure.why))) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const E& error() const { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace velmo::platform
