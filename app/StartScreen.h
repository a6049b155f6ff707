#pragma once
// The screen the desktop program shows of its own: a canvas with the program's name, a line in the
// scripts the content uses, and a button that ends the program. It sorts below every other canvas
// and is kept across scene loads; an event system comes with it so that the window's pointer
// reaches the button.
namespace app {

void BuildStartScreen();

}  // namespace app
