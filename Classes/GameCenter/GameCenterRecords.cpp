/*
 * Turns the service's C++ results into records that managed code reads as its own value types.
 * Because the records are copied as raw memory, the native structures are first compared with the
 * managed classes, and the outcome is remembered. The array builders depend on that check and
 * return null when it failed. The single-record makers do not check, so their callers have to do
 * so, for instance by building an array first.
 */
#include "Classes/GameCenter/GameCenterRecords.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kNamespace = "TarnuEngine.SocialPlatforms.GameCenter";

// Gives null when the Mono manager, the engine image or the class is missing; the layout check
// turns that into a logged failure.
MonoClass* RecordClass(const char* name)
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoImage* image = manager != nullptr ? manager->GetEngineImage() : nullptr;
    return image != nullptr ? mono_class_from_name(image, kNamespace, name) : nullptr;
}

// The managed value type's size and each named field's offset within the value.
bool LayoutMatches(const char* className, size_t size, std::initializer_list<std::pair<const char*, size_t>> fields)
{
    MonoClass* klass = RecordClass(className);
    ERROR_RETURN_IF(klass == nullptr, std::string("Game Center: the engine assembly has no ") + className, false);
    uint32_t alignment = 0;
    // The size has to match as well as the offsets, since it is the step from one array element to
    // the next. The alignment is an output of the call and is not compared.
    bool matches = static_cast<size_t>(mono_class_value_size(klass, &alignment)) == size;
    for (const auto& field : fields)
    {
        MonoClassField* managed = mono_class_get_field_from_name(klass, field.first);
        // Mono counts a field's offset from the start of the boxed object, so the object header is
        // taken off. With a 16-byte header, userID is reported at 24, and 24 - 16 = 8 equals its
        // native offset. The null test comes first so that a missing field fails the match without
        // being read.
        matches = matches && managed != nullptr &&
                  static_cast<size_t>(mono_field_get_offset(managed)) - sizeof(MonoObject) == field.second;
    }
    ERROR_RETURN_IF(!matches, std::string("Game Center: the managed layout of ") + className + " differs from the native record", false);
    return true;
}

// Each result is stored before they are combined, so one mismatch does not stop the other classes
// from being checked and logged. A field added to a record needs an entry here too. Padding is
// covered by offsetof: in GcUserProfileData, isFriend takes bytes 16 to 19 and image starts at 24.
bool CheckLayouts()
{
    bool user = LayoutMatches("GcUserProfileData", sizeof(GcUserProfileData),
                              { { "userName", offsetof(GcUserProfileData, userName) },
                                { "userID", offsetof(GcUserProfileData, userID) },
                                { "isFriend", offsetof(GcUserProfileData, isFriend) },
                                { "image", offsetof(GcUserProfileData, image) } });
    bool description = LayoutMatches("GcAchievementDescriptionData", sizeof(GcAchievementDescriptionData),
                                     { { "identifier", offsetof(GcAchievementDescriptionData, identifier) },
                                       { "title", offsetof(GcAchievementDescriptionData, title) },
                                       { "image", offsetof(GcAchievementDescriptionData, image) },
                                       { "achievedDescription", offsetof(GcAchievementDescriptionData, achievedDescription) },
                                       { "unachievedDescription", offsetof(GcAchievementDescriptionData, unachievedDescription) },
                                       { "hidden", offsetof(GcAchievementDescriptionData, hidden) },
                                       { "points", offsetof(GcAchievementDescriptionData, points) } });
    bool achievement = LayoutMatches("GcAchievementData", sizeof(GcAchievementData),
                                     { { "identifier", offsetof(GcAchievementData, identifier) },
                                       { "percentCompleted", offsetof(GcAchievementData, percentCompleted) },
                                       { "completed", offsetof(GcAchievementData, completed) },
                                       { "hidden", offsetof(GcAchievementData, hidden) },
                                       { "lastReportedDate", offsetof(GcAchievementData, lastReportedDate) } });
    bool score = LayoutMatches("GcScoreData", sizeof(GcScoreData),
                               { { "category", offsetof(GcScoreData, category) },
                                 { "valueLow", offsetof(GcScoreData, valueLow) },
                                 { "valueHigh", offsetof(GcScoreData, valueHigh) },
                                 { "date", offsetof(GcScoreData, date) },
                                 { "formattedValue", offsetof(GcScoreData, formattedValue) },
                                 { "playerID", offsetof(GcScoreData, playerID) },
                                 { "rank", offsetof(GcScoreData, rank) } });
    return user && description && achievement && score;
}

// The length is passed along, so the text is not cut at an embedded zero byte.
MonoString* Text(const std::string& text)
{
    return NewManagedStringUTF8WithLength(text.data(), text.size());
}

// A managed array of count records of the class, each filled by fill(record, i) and copied in
// through the collector's value-copy barrier.
template <typename Record, typename Fill>
MonoArray* NewRecordArray(const char* className, size_t count, Fill fill)
{
    // Comes before any memory is written. It also ensures that the class looked up below exists,
    // as a missing class fails the check.
    if (!GameCenterRecordLayoutsMatch())
        return nullptr;
    MonoClass* klass = RecordClass(className);
    // A count of 0 gives a valid empty array, which callers can tell from the null of a layout
    // mismatch.
    MonoArray* array = mono_array_new(mono_domain_get(), klass, count);
    for (size_t i = 0; i < count; ++i)
    {
        Record record = fill(i);
        // The records hold references to managed strings. A plain memory copy would hide these
        // from a generational collector, which could then free or move the strings while the array
        // still points at them.
        mono_gc_wbarrier_value_copy(mono_array_addr_with_size(array, sizeof(Record), i), &record, 1, klass);
    }
    return array;
}
}

bool GameCenterRecordLayoutsMatch()
{
    // The static is initialised once, even when several threads arrive together, and keeps its
    // value for the life of the process. The first call must therefore come after the engine
    // assembly is loaded, or the failure is kept.
    static const bool matches = CheckLayouts();
    return matches;
}

GcUserProfileData MakeUserProfileData(const GameCenterPlayer& player, MonoObject* image)
{
    // The initialisers follow the field order of the structure, so reordering its fields means
    // reordering these. Flags travel as 32-bit 0 or 1.
    return GcUserProfileData{ Text(player.alias), Text(player.playerID), player.isFriend ? 1 : 0, image };
}

GcAchievementDescriptionData MakeAchievementDescriptionData(const GameCenterAchievementDescription& description)
{
    // The image is left null, since the description carries no picture.
    return GcAchievementDescriptionData{ Text(description.identifier), Text(description.title), nullptr,
                                         Text(description.achievedDescription), Text(description.unachievedDescription),
                                         description.hidden ? 1 : 0, description.maximumPoints };
}

GcScoreData MakeScoreData(const GameCenterScore& score)
{
    // The 64-bit score is sent as two 32-bit halves. For 5000000000 the high half is 1 and the low
    // half 705032704, as 1 * 4294967296 + 705032704 gives the score. A low half can turn negative:
    // 3000000000 gives high 0 and low -1294967296, so the reader must join it as unsigned bits.
    uint64_t bits = static_cast<uint64_t>(score.value);
    return GcScoreData{ Text(score.category), static_cast<int32_t>(static_cast<uint32_t>(bits)), static_cast<int32_t>(bits >> 32),
                        score.date, Text(score.formattedValue), Text(score.playerID), score.rank };
}

void PrintLoadedScores(const std::vector<GameCenterScore>& scores)
{
    // Numbering starts at 0, and an empty list prints nothing.
    for (size_t i = 0; i < scores.size(); ++i)
        PrintToConsole("Nr %d: %s - %s - %s\n", static_cast<int>(i), scores[i].playerID.c_str(), scores[i].formattedValue.c_str(),
                       scores[i].category.c_str());
}

MonoArray* NewAchievementDataArray(const std::vector<GameCenterAchievement>& achievements)
{
    // The lambda may capture by reference because it runs just during this call. The banner flag
    // of an achievement has no field in the record and is not passed on.
    return NewRecordArray<GcAchievementData>("GcAchievementData", achievements.size(), [&](size_t i) {
        const GameCenterAchievement& achievement = achievements[i];
        return GcAchievementData{ Text(achievement.identifier), achievement.percentComplete, achievement.completed ? 1 : 0,
                                  achievement.hidden ? 1 : 0, achievement.lastReportedDate };
    });
}

MonoArray* NewScoreDataArray(const std::vector<GameCenterScore>& scores)
{
    return NewRecordArray<GcScoreData>("GcScoreData", scores.size(), [&](size_t i) { return MakeScoreData(scores[i]); });
}
