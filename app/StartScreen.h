#pragma once
// The screen the desktop program shows of its own: a canvas with the program's name, a line in the
// scripts the content uses, and a button that ends the program. It is kept across scene loads, and
// an event system comes with it so that the window's pointer reaches the button.
namespace app {

void BuildStartScreen();

}  // namespace app
