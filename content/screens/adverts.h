#pragma once

#include "content/screens/theme.h"

class MonetizationBanner;
class ReWardHandler;

/// Makes cards for the town's own shops the advert service, unless there is one already.
void ChooseTownAdverts();

/// The object "AdsManager", which every scene with adverts or locked buttons needs.
MonetizationBanner& BuildAdsManager();

/// Locks a button until an advert has been watched for it. Bind the button's own work first, and
/// have that check `unLock`.
ReWardHandler& LockBehindAdvert(Button& button, std::string preferenceKey);
