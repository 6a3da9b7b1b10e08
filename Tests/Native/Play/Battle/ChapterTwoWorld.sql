-- The world of the second chapter's plays: every role made in it has passed the first chapter's
-- copies and the second's first two with three stars, so that the Lord's Throne is open to it, and
-- has taken the quest "The Mine Lord" (1010, in progress), the gate of that stage's dialogues.
CREATE TRIGGER chapter_two_opened AFTER INSERT ON roles
BEGIN
  INSERT INTO copy_stars (role, copy, stars)
    VALUES (NEW.id, 1101, 3), (NEW.id, 1102, 3), (NEW.id, 1103, 3), (NEW.id, 1201, 3), (NEW.id, 1202, 3);
  INSERT INTO quests (role, quest, state) VALUES (NEW.id, 1010, 3);
END;
