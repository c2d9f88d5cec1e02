#pragma once

class ModelType;
class Object;
class Playtest;

/// From the title screen into the avatar editor.
void OpenEditor(Playtest& game);
/// Back to the title, with this answer to whether the look is to be kept.
void LeaveEditor(Playtest& game, const char* answer);

ModelType& EditorModels();
/// The buttons of the model that is on show.
Object& EditorPanel();
