#pragma once

class Object;

/// A black and white car that hunts the player by road, siren on, until it is wrecked.
void BuildPoliceCar(Object& root);
