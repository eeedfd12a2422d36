#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Quizzes.pb.h"

namespace com::orvanta::quintavo {

// The class ladder's operations. A class is a ClassType number, 0 (ClassJ) up to 18 (ClassSeniorMagister),
// the last; "the entry" of a class is its ClassInfoData in ClassesData. A class is complete once its count
// has reached its goal (TargetValue >= MaxValue), so a goal lowered below the count strands nobody.

// The display name of each declared class, in ladder order ("Class J" ... "Senior Magister"): the vocabulary
// in which the remote class table names classes.
const std::vector<std::pair<ClassType, std::string>>& ClassDisplayNames();

// The class's entry, or null. Entries are unique by class; should a stored file repeat one, the last wins, as
// it would in a map.
const ClassInfoData* FindClassInfo(const ClassesProgressData& classes, ClassType type);
ClassInfoData* FindClassInfo(ClassesProgressData& classes, ClassType type);

bool IsLastClass(const ClassesProgressData& classes);
// Every entry is Achieved (true when there are none).
bool IsAllClassesCompleted(const ClassesProgressData& classes);
int32_t GetReverUserClassIndex(const ClassesProgressData& classes);
// 18 minus the class's position on the ladder; 19 for a value that is not a declared class.
int32_t GetReversedEnumIndex(ClassType type);
// The number of classes with a display name (19).
int32_t Count(const ClassesProgressData& classes);
ClassType GetNextClassType(const ClassesProgressData& classes);
ClassType GetNextClassType(ClassType type);
ClassType GetPreviousClassType(const ClassesProgressData& classes);
// The class whose display name is exactly the text; ClassJ when none is.
ClassType GetClassByClassName(std::string_view name);

// Merges a remote class table (display name to goal, in the table's order) into ClassesData: an existing
// entry takes the goal and a status for it; a class without entry gets one with no progress.
void ConvertClassDict(ClassesProgressData& classes,
                      const std::vector<std::pair<std::string, int32_t>>& goals);

// Whether the current class reached its goal and is not the last one; a class that reached it is marked
// Achieved, the last one included. A current class without entry has not reached it.
bool IsCompletedStepClass(ClassesProgressData& classes);
bool IsCompletedLastClass(const ClassesProgressData& classes);
bool IsCompletedClass(const ClassesProgressData& classes, ClassType type);
// Adds to the current class's progress, when it has an entry.
void AddProgressForTargetClass(ClassesProgressData& classes, int32_t value);
// Moves the player up one class, which becomes InProgress (its entry is made, without a goal, when the class
// table lacked it); false, changing nothing, in the last class. IsCompleted is the caller's to set.
bool GetNewClass(ClassesProgressData& classes);

}  // namespace com::orvanta::quintavo
