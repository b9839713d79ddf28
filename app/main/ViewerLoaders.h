#pragma once
// Registers the toolkit's loaders and the viewer's own classes ("DemoLayer",
// "DemoDialog", and "Dialog" for plain dialogs) with the shared library.
namespace lanterra::viewer {

void registerViewerLoaders();

}  // namespace lanterra::viewer
