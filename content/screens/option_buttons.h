#pragma once

class InputField;
class Object;

// Each fills a grid or a card of the settings screen with its option buttons.

/// Sound and the town's population: all that can be chosen without a town.
void AddSharedOptions(Object& grid);
void AddPlayerOptions(Object& grid);
void AddDisplayOptions(Object& grid);
void AddSkyAndGaitOptions(Object& grid);
void AddBodyOptions(Object& card);
InputField& AddNameField(Object& card);
