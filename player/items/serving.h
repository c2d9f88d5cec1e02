#pragma once

class Object;

/// Sets a dish in front of somebody who is about to eat, `height` above their feet or, if a table
/// stands higher than that, on the table.
void ServeDish(Object& dish, const Object& diner, float height);
