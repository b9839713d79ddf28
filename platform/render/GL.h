#pragma once
// OpenGL entry points. GLVND's libOpenGL serves both GLX (Xvfb) and EGL
// (the offscreen driver) contexts, so the 3.3 functions are linked directly.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
