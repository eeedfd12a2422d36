/*
 * Keeps a player's place on a ladder of 19 classes, with all state in the ClassesProgressData
 * message the caller passes in. ConvertClassDict brings in the goals, AddProgressForTargetClass
 * raises the current class's count, IsCompletedStepClass compares the two and marks the entry
 * Achieved, and GetNewClass moves up one class. GetNewClass does not look at the goal, so the
 * check has to come first. Entries are found through FindClassInfo, and names and ranks come from
 * one static table.
 */
#include "model/quizzes/ClassesProgress.h"

#include <algorithm>

namespace com::orvanta::quintavo {

namespace {

// Must stay the highest ClassType number: steps along the ladder are plain +1 and -1, and this is
// where climbing stops.
constexpr ClassType kLastClass = CLASS_SENIOR_MAGISTER;

// Searches from the back, so among entries with the same key the one added last is found; rend()
// means no match. The template serves both the const and the mutable list.
template <class Entries>
auto FindLast(Entries& entries, ClassType type) {
    return std::find_if(entries.rbegin(), entries.rend(),
                        [type](const auto& entry) { return entry.key() == static_cast<int32_t>(type); });
}

// Appends without looking for an existing entry, so callers try FindClassInfo first to keep the
// keys unique.
ClassInfoData& AddClassInfo(ClassesProgressData& classes, ClassType type) {
    auto* entry = classes.add_classesdata();
    entry->set_key(type);
    return *entry->mutable_value();
}

// The current class is InProgress whatever its count. Any other class is judged against the new
// goal: 5 of 5 gives Achieved, 2 of 5 gives IsBlocked.
ClassState StatusOf(const ClassesProgressData& classes, ClassType type, const ClassInfoData& info,
                    int32_t goal) {
    if (type == classes.userclass()) {
        return InProgress;
    }
    return info.targetvalue() >= goal ? Achieved : IsBlocked;
}

}  // namespace

const std::vector<std::pair<ClassType, std::string>>& ClassDisplayNames() {
    // The order matters: GetReversedEnumIndex takes a position in this list as the rank on the
    // ladder.
    static const std::vector<std::pair<ClassType, std::string>> names = {
        {CLASS_J, "Class J"},
        {CLASS_I, "Class I"},
        {CLASS_H, "Class H"},
        {CLASS_G, "Class G"},
        {CLASS_F, "Class F"},
        {CLASS_E, "Class E"},
        {CLASS_D, "Class D"},
        {CLASS_C, "Class C"},
        {CLASS_B, "Class B"},
        {CLASS_A, "Class A"},
        {CLASS_CANDIDATE_EXPERT, "Candidate Expert"},
        {CLASS_EXPERT, "Expert"},
        {CLASS_SENIOR_EXPERT, "Senior Expert"},
        {CLASS_CANDIDATE_MASTER, "Candidate Master"},
        {CLASS_MASTER, "Master"},
        {CLASS_SENIOR_MASTER, "Senior Master"},
        {CLASS_CANDIDATE_MAGISTER, "Candidate Magister"},
        {CLASS_MAGISTER, "Magister"},
        {CLASS_SENIOR_MAGISTER, "Senior Magister"},
    };
    return names;
}

const ClassInfoData* FindClassInfo(const ClassesProgressData& classes, ClassType type) {
    const auto found = FindLast(classes.classesdata(), type);
    return found != classes.classesdata().rend() ? &found->value() : nullptr;
}

ClassInfoData* FindClassInfo(ClassesProgressData& classes, ClassType type) {
    auto& entries = *classes.mutable_classesdata();
    const auto found = FindLast(entries, type);
    return found != entries.rend() ? found->mutable_value() : nullptr;
}

bool IsLastClass(const ClassesProgressData& classes) {
    return classes.userclass() == kLastClass;
}

// Trusts the stored statuses and does not compare counts with goals.
bool IsAllClassesCompleted(const ClassesProgressData& classes) {
    return std::all_of(classes.classesdata().begin(), classes.classesdata().end(),
                       [](const auto& entry) { return entry.value().status() == Achieved; });
}

int32_t GetReverUserClassIndex(const ClassesProgressData& classes) {
    return GetReversedEnumIndex(classes.userclass());
}

int32_t GetReversedEnumIndex(ClassType type) {
    const auto& names = ClassDisplayNames();
    const auto found =
        std::find_if(names.begin(), names.end(), [type](const auto& name) { return name.first == type; });
    const auto count = static_cast<int32_t>(names.size());
    // Class J at position 0 gives 19 - 1 - 0 = 18, and Senior Magister at position 18 gives 0.
    return found == names.end() ? count : count - 1 - static_cast<int32_t>(found - names.begin());
}

int32_t Count(const ClassesProgressData&) {
    return static_cast<int32_t>(ClassDisplayNames().size());
}

ClassType GetNextClassType(const ClassesProgressData& classes) {
    return GetNextClassType(classes.userclass());
}

ClassType GetNextClassType(ClassType type) {
    return type == kLastClass ? kLastClass : static_cast<ClassType>(type + 1);
}

ClassType GetPreviousClassType(const ClassesProgressData& classes) {
    // Tested before iscompleted, so class J stays class J in either case and the subtraction below
    // never yields -1.
    if (classes.userclass() == CLASS_J) {
        return CLASS_J;
    }
    return classes.iscompleted() ? kLastClass : static_cast<ClassType>(classes.userclass() - 1);
}

ClassType GetClassByClassName(std::string_view name) {
    const auto& names = ClassDisplayNames();
    const auto found =
        std::find_if(names.begin(), names.end(), [name](const auto& entry) { return entry.second == name; });
    return found == names.end() ? CLASS_J : found->first;
}

void ConvertClassDict(ClassesProgressData& classes,
                      const std::vector<std::pair<std::string, int32_t>>& goals) {
    for (const auto& [name, goal] : goals) {
        // An unknown name resolves to class J, so its goal lands on that entry: "Class J" with 3
        // followed by "Wizard" with 4 leaves class J a goal of 4.
        const ClassType type = GetClassByClassName(name);
        if (ClassInfoData* info = FindClassInfo(classes, type)) {
            info->set_maxvalue(goal);
            info->set_status(StatusOf(classes, type, *info, goal));
            // StatusOf has just answered InProgress for the current class. No promotion follows
            // the last class, so a reached goal is marked here, as with a count of 50 and a new
            // goal of 40.
            if (IsLastClass(classes) && info->targetvalue() >= goal) {
                info->set_status(Achieved);
            }
            continue;
        }
        ClassInfoData& info = AddClassInfo(classes, type);
        info.set_targetvalue(0);
        info.set_maxvalue(goal);
        info.set_status(type == classes.userclass() ? InProgress : IsBlocked);
    }
}

// Has to run before GetNewClass, which moves userclass on and leaves the old entry's status as it
// is.
bool IsCompletedStepClass(ClassesProgressData& classes) {
    ClassInfoData* current = FindClassInfo(classes, classes.userclass());
    if (current == nullptr || current->targetvalue() < current->maxvalue()) {
        return false;
    }
    current->set_status(Achieved);
    return !IsLastClass(classes);
}

// Reads the stored status of whichever class is current, so it depends on an earlier call having
// marked that entry Achieved.
bool IsCompletedLastClass(const ClassesProgressData& classes) {
    const ClassInfoData* current = FindClassInfo(classes, classes.userclass());
    return current != nullptr && current->status() == Achieved;
}

bool IsCompletedClass(const ClassesProgressData& classes, ClassType type) {
    const ClassInfoData* info = FindClassInfo(classes, type);
    return info != nullptr && info->targetvalue() >= info->maxvalue();
}

// The count is not capped at the goal, and the status stays unchanged until IsCompletedStepClass
// runs.
void AddProgressForTargetClass(ClassesProgressData& classes, int32_t value) {
    if (ClassInfoData* current = FindClassInfo(classes, classes.userclass())) {
        current->set_targetvalue(current->targetvalue() + value);
    }
}

bool GetNewClass(ClassesProgressData& classes) {
    if (IsLastClass(classes)) {
        return false;
    }
    const ClassType next = GetNextClassType(classes);
    classes.set_userclass(next);
    // An entry from the class table keeps its count and goal; only its status changes.
    ClassInfoData* info = FindClassInfo(classes, next);
    (info ? *info : AddClassInfo(classes, next)).set_status(InProgress);
    return true;
}

}  // namespace com::orvanta::quintavo
