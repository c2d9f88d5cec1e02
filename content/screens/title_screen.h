#pragma once

class Object;

/// The logo, the menu and the windows that it opens.
void BuildTitleScreen(Object& manager);
