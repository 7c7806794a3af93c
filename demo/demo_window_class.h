#pragma once

// The demonstration window's class, by which remote_control finds it.
inline constexpr char kDemoWindowClass[] = "InspectorDemoWindow";
