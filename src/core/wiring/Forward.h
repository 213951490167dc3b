#pragma once

// Forward declarations of the classes that live in inline namespaces, for the headers of lower layers.
namespace Quillmere {

inline namespace AssetManagement {
class AssetLoader;
}
inline namespace Audio {
class AudioController;
}
inline namespace CameraControl {
class CameraController;
}
inline namespace Core {
inline namespace Analytics {
class AnalyticsManager;
}
inline namespace UserReview {
class ReviewPromptManager;
}
}  // namespace Core

}  // namespace Quillmere
