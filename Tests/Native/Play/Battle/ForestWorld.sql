-- The world of the first copy's plays: every role made in it has taken the scout's quest
-- "Provisions" (1008, in progress), whose iron ore is found in the Whispering Forest, so that the
-- first chapter's map leads it there.
CREATE TRIGGER forest_quest_taken AFTER INSERT ON roles
BEGIN
  INSERT INTO quests (role, quest, state) VALUES (NEW.id, 1008, 3);
END;
