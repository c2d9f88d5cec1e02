#pragma once

class NpcDataLoad;
class Object;
struct TownSpots;

/// Registers the nine models that the townspeople wear.
void RegisterNpcModels();

/// Gives the loading scene a template for everybody in the cast.
void AddCastTemplates(NpcDataLoad& loader);

/// Lays the paths of the town and sets the day going: the clock's pace, and everybody's time table.
void AddDailyLife(Object& gameManager, const TownSpots& town);
