-- The world of the smith's play: every role made in it has handed the elder's first quest in and
-- driven the wolves off (1002 due: its five wolves counted), and holds the two iron ore the smith
-- asks for in the main bag.
CREATE TRIGGER smith_quests_open AFTER INSERT ON roles
BEGIN
  INSERT INTO quests (role, quest, state) VALUES (NEW.id, 1001, 5), (NEW.id, 1002, 4);
  INSERT INTO quest_counters (role, type, target, sub_key, count) VALUES (NEW.id, 3000, 13, 0, 5);
  INSERT INTO items (role, item, count, position) VALUES (NEW.id, 6001, 2, 10);
END;
