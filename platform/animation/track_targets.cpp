/*
 * Moves objects to where a clip has them and delivers the clip's events. Apply blends from the
 * objects' present values, so clips applied one after another build up in that order, as in
 * ClipPlayer::Animate. Names are remembered without their root, so one TrackTargets serves one
 * root.
 */
#include "platform/animation/track_targets.h"

#include "platform/animation/clip.h"

void TrackTargets::Apply(Object& root, const Clip& clip, float progress, float weight) {
  const float seconds = clip.SecondsAt(progress);
  for (const Clip::Track& track : clip.Tracks()) {
    Object* object = Find(root, track.object).Pointer();
    if (!object) continue;
    const Vec3 value = track.channel(seconds);
    switch (track.property) {
      case Clip::Track::Property::kPosition:
        object->SetLocalPosition(Lerp(object->LocalPosition(), value, weight));
        break;
      case Clip::Track::Property::kEuler:
        object->SetLocalRotation(Lerp(object->LocalRotation(), Euler(value), weight));
        break;
      case Clip::Track::Property::kScale:
        object->SetLocalScale(Lerp(object->LocalScale(), value, weight));
        break;
    }
  }
}

Ref<Object> TrackTargets::Find(Object& root, const std::string& name) {
  if (name.empty()) return root;
  for (const auto& [known, object] : found_) {
    if (known == name) return object;
  }
  const Ref<Object> object = root.Descendant(name);
  if (!object) Log::Warning("A clip moves \"{}\", which {} does not have", name, root.Name());
  // A failed search is remembered too: the warning comes once, and an object added later under
  // that name goes unnoticed until Forget().
  found_.emplace_back(name, object);
  return object;
}

void SendClipEvents(Object& object, const Clip& clip, float from, float to) {
  for (const Clip::Event& event : clip.Events()) {
    if (!clip.Passes(event, from, to)) continue;
    object.Deliver(event.argument.empty() ? Message(event.name)
                                          : Message(event.name, event.argument));
  }
}
