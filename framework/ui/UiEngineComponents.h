#pragma once
// Registers the engine's UI components that the toolkit's templates are built from (canvas,
// rectangle, image, raw image, text, button, vertical and horizontal layout, text input), each with the
// properties a screen sets. A vector or colour property is carried as one number field per part:
// "sizeDelta.x", "sizeDelta.y", "color.r" ... "color.a"; a part left out keeps the component's
// default. Called by RegisterUiToolkitContent; main thread only.
namespace VantrelGames {

void RegisterEngineUiComponents();

}  // namespace VantrelGames
