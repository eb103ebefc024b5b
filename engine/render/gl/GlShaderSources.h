#pragma once

namespace engine {

// GLSL ES 3.00 throughout, so that the same text runs as WebGL 2 in the browser build.
//
// Scene shaders share one vertex interface. Every draw is instanced, a plain draw being one
// instance, so each instance brings its own matrix (locations 3 to 6), sprite-sheet window
// (7) and colour (8) as vertex attributes.
namespace shader_sources {

extern const char* const kSceneVertex;
// The scene vertex stage with the health bar's lift and across-only window.
extern const char* const kHealthBarVertex;
extern const char* const kUnlitFragment;
extern const char* const kLitFragment;
extern const char* const kSpriteSheetFragment;
extern const char* const kParticleFragment;

// A triangle covering the screen, made from gl_VertexID alone, and the grade drawn with it.
extern const char* const kFullScreenVertex;
extern const char* const kPostFragment;

// UI triangles in logical screen pixels.
// A pass of the separable Gaussian blur of windows' backdrops.
extern const char* const kBlurFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace shader_sources
} // namespace engine
