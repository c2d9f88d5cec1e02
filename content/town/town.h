#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

class Object;
struct Material;

/// What the rest of the scene needs of the town. Every spot is on the floor and faces the way that
/// its user does; one with a pose in its comment is a stay point.
struct TownSpots {
  using Spots = std::vector<Ref<Object>>;

  struct Classroom {
    Spots desks;          // 24, each with a DeskOption; "MyDesk" is not among them
    Ref<Object> lectern;  // IsTeach
  };
  struct Shop {
    Spots seats;   // IsSitEat, or a salon's chairs
    Spots stands;  // where customers browse or queue
  };

  Ref<Object> root;

  // For the map manager.
  std::vector<std::shared_ptr<Material>> neonMaterials;
  std::vector<Ref<Object>> neonObjects;

  // The college.
  std::array<Classroom, 2> classrooms;
  Spots staffDesks;        // 4, IsTyping
  Spots mensToilets;       // 3, IsSit
  Spots ladiesToilets;     // 3, IsSit
  Spots lockers;           // 4, in the corridor
  Spots trainingMats;      // 8, IsPushUps and IsSquat in turn
  Spots danceFloor;        // 16 in the gym, IsDance
  Ref<Object> gymCoach;    // IsTeach
  Ref<Object> vaultStart;  // where the run-up to the vaulting box begins
  Spots poolSide;          // 6, IsSit
  Spots poolLanes;         // 10, in the water: the two ends of each lane in turn
  Spots roofSeats;         // 8, IsSitEat
  Ref<Object> roofEdge;    // IsPoseM, by the loose fence
  Spots yardSeats;         // 16, IsSitEat
  Spots runningTrack;      // 8, in order round the sports field

  // The rest of the town.
  Spots streetSeats;  // 16 or more, IsSit: avenue, station square and bus stops
  Spots parkSeats;    // 16 or more, IsSit
  Spots homeDoors;    // 20 or more, one before each neighbour's front door
  /// By "ConvenienceStore", "DrugStore", "HairSalon", "BurgerShop", "Cafe", "Boutique", "SushiBar",
  /// "Diner", "RamenBar" and "TakoyakiStall".
  std::map<std::string, Shop> shops;
};

/// Builds all of the town that stands still, with its doors and their manager, its water, shelters,
/// map areas and stay points. Call it while a scene is being built.
TownSpots BuildTown();

/// Builds only what is seen from the crossing in the middle of the shopping street, at the origin.
TownSpots BuildStreetCorner();
