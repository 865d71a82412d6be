#pragma once

namespace tavomi {

class Object;

/// A notice that drops from under the top panel for a second.
class WarningBanner {
 public:
  static WarningBanner RepeatedWord(Object& band);
  static WarningBanner ExtraBomb(Object& band);

  /// Does nothing while it is showing.
  void ShowRepeatedWarning() const;

 private:
  explicit WarningBanner(Object& banner);

  Object& banner_;
};

}  // namespace tavomi
