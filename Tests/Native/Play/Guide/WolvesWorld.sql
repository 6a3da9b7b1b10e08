-- The world of the guide's copy step: every role made in it (past its first quests) has handed the
-- elder's first quest in and taken the wolves (1002, in progress), the quest whose guide points at
-- the copies and the copy map's close.
CREATE TRIGGER wolves_quest_taken AFTER INSERT ON roles
BEGIN
  INSERT INTO quests (role, quest, state) VALUES (NEW.id, 1001, 5), (NEW.id, 1002, 3);
END;
