#pragma once

class WeatherManager;

/// Gives the weather its rain, snow and lightning, all hidden, and its wet sky.
void BuildWeather(WeatherManager& weather);
