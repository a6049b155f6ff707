#pragma once
// What marks a component as the base of a screen. The UI toolkit's screen base derives from it,
// so that helpers below the toolkit (Utilities::GetUiBase) can find the enclosing screen.
namespace VantrelGames {

class IUiBase {
public:
  virtual ~IUiBase() = default;
};

}  // namespace VantrelGames
