#pragma once
// Every route topic's records at once; a file includes the API_<Topic>.h that it uses.
#include "app/net/API_Avatars.h"
#include "app/net/API_Coupons.h"
#include "app/net/API_Events.h"
#include "app/net/API_Friends.h"
#include "app/net/API_IPStore.h"
#include "app/net/API_Member.h"
#include "app/net/API_MetaAvatars.h"
#include "app/net/API_Notifications.h"
#include "app/net/API_Resources.h"
#include "app/net/API_Stickers.h"
