-- The world of the item upgrade play: every role made in it holds the travel scroll and two iron ore
-- of the scroll's upgrade into the satchel, and has taken the scout's quest "Provisions" (1008, in
-- progress), whose iron ore is found in the Whispering Forest.
CREATE TRIGGER upgrade_kit AFTER INSERT ON roles
BEGIN
  INSERT INTO quests (role, quest, state) VALUES (NEW.id, 1008, 3);
  INSERT INTO items (role, item, count, position) VALUES (NEW.id, 5002, 1, 10), (NEW.id, 6001, 2, 11);
END;
